// A running calculator for GUI tests: a temporary copy of the shipped data
// files as the program folder, the scripted Ui, a scripted save dialog, a
// recording line graph, and the application object whose "end of program"
// is only recorded.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "data/program_state.h"
#include "omvik_app.h"
#include "qt_ui.h"
#include "recording_graph.h"
#include "report/report_file.h"
#include "testing/scripted_ui.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace omvik::gui::test {

class ScriptedSaveDialog : public SaveDialog {
public:
    struct Ask {
        std::string initialPath, folder;
    };
    std::vector<Ask> asked;
    std::deque<std::optional<std::string>> answers;
    std::string documents;

    std::optional<std::string> askSaveFileName(const std::string& initialPath, const std::string& folder) override
    {
        asked.push_back({initialPath, folder});
        if (answers.empty())
            return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string documentsFolder() override { return documents; }
};

class GuiTest : public testing::Test {
protected:
    GuiTest()
    {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("omvik-gui-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The build copies the shipped data files beside the test program.
        const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
        for (const char* n : {"UNIT.TXT", "CONT.TXT", "DEFAULT.TXT"})
            std::filesystem::copy_file(bin / n, dir_ / n);
        std::filesystem::create_directory(dir_ / "Documents");
        saveDialog.documents = (dir_ / "Documents").string() + "/";
    }
    ~GuiTest() override
    {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Starts the program; call after changing the data files. The graph
    // window's line graph comes from lineGraphs, the recording one by default.
    OmvikApp& start(GraphFactory* lineGraphs = nullptr) { return launch(ui, lineGraphs); }
    // Starts the program with the real message boxes and prompts (answer them
    // with ModalAnswers); only the save-file dialog stays scripted.
    OmvikApp& startWithRealDialogs() { return launch(realUi, nullptr); }
    OmvikApp& app() { return *app_; }

    std::string folder() const { return dir_.string() + "/"; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

public:
    // Gives w the focus back as a click on it does: a real activation
    // through the platform, not one forced by hand.
    static bool returnTo(QWidget& w)
    {
        w.show();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
    // Makes w the active window, raising its activation handling.
    static void activate(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Chooses an item as the user does from the keyboard: Home, then Down.
    static void choose(QComboBox* list, const QString& text)
    {
        const int i = list->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        if (list->currentIndex() == i) {
            emit list->activated(i);  // choosing the shown item again
            return;
        }
        // A handler may undo the choice, so the keys are counted, not the index.
        QTest::keyClick(list, Qt::Key_Home);
        for (int k = 0; k < i; ++k)
            QTest::keyClick(list, Qt::Key_Down);
    }
    static void type(QWidget* box, const QString& text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Clicks near the left edge, where a check box has its indicator.
    static void click(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(std::min(8, button->width() / 2), button->height() / 2));
    }

    ScriptedUi ui;
    QtUi realUi;
    ProgramState state;
    ScriptedSaveDialog saveDialog;
    RecordingGraphFactory graphs;
    int ended = 0;

private:
    OmvikApp& launch(Ui& people, GraphFactory* lineGraphs)
    {
        EXPECT_TRUE(StartupInit(state, people, folder()));
        app_ = std::make_unique<OmvikApp>(state, people, saveDialog, lineGraphs ? *lineGraphs : graphs);
        app_->setEndProgram([this] { ++ended; });
        return *app_;
    }

    std::filesystem::path dir_;
    std::unique_ptr<OmvikApp> app_;
};

}  // namespace omvik::gui::test
