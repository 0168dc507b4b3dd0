// frmReport: the report text in an editable fixed-pitch box, and the
// hidden header area that carries the user name into the header. Closing
// it (close box or Esc) asks the report's close questions and discards the
// text.
#pragma once

#include <string>

#include "loaded_window.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace omvik::gui {

class OmvikApp;

class FrmReport : public LoadedWindow {
    Q_OBJECT
public:
    explicit FrmReport(OmvikApp& app, QWidget* parent);

    // The report text with CR LF line ends, as the core keeps it.
    std::string text() const;
    void setText(const std::string& text);
    // Adds text at the end as one edit the user can undo; the view and the
    // user's own undo history stay.
    void appendText(const std::string& text);
    std::string userName() const;
    void setUserName(const std::string& name);
    void hideHeaderArea();
    void sendToBack();
    void moveCaretToEnd();

    QPlainTextEdit* txtReport = nullptr;
    QGroupBox* fraHeader = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtJob = nullptr;
    QLineEdit* txtNotes = nullptr;
    QPushButton* btnDone = nullptr;

protected:
    bool queryClose() override;
    // Esc asks the close question, as the close box does.
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    OmvikApp& app_;
    int textWidth_ = 0;
};

}  // namespace omvik::gui
