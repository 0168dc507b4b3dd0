// Answers the program's real modal boxes (QMessageBox, QInputDialog) the
// way a person does: when one is up, the next scripted answer presses its
// button or types into it. Every box seen is recorded. A box with no answer
// left is closed with its escape button and recorded as unexpected, so a
// test fails instead of hanging.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

namespace omvik::gui::test {

class ModalAnswers {
public:
    struct Seen {
        QString title;
        QString text;
    };
    // A button of a message box, or the text typed into a prompt (nullopt cancels it).
    struct Reply {
        QMessageBox::StandardButton button = QMessageBox::Ok;
        std::optional<QString> typed;
    };

    ModalAnswers()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start();
    }

    void press(QMessageBox::StandardButton b) { replies_.push_back({b, std::nullopt}); }
    void type(std::optional<QString> text) { replies_.push_back({QMessageBox::NoButton, std::move(text)}); }

    std::vector<Seen> seen;
    int unexpected = 0;
    bool allUsed() const { return replies_.empty(); }

private:
    void answerOpenBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        auto* prompt = qobject_cast<QInputDialog*>(modal);
        if ((!box && !prompt) || !modal->isVisible())
            return;
        seen.push_back({modal->windowTitle(), box ? box->text() : prompt->labelText()});
        if (replies_.empty()) {
            ++unexpected;
            modal->close();
            return;
        }
        const Reply r = replies_.front();
        replies_.pop_front();
        if (box) {
            QAbstractButton* button = box->button(r.button);
            if (button)
                button->click();
            else {
                ++unexpected;
                box->close();
            }
        } else if (r.typed) {
            prompt->setTextValue(*r.typed);
            prompt->accept();
        } else {
            prompt->reject();
        }
    }

    QTimer timer_;
    std::deque<Reply> replies_;
};

}  // namespace omvik::gui::test
