// An existing Qt application using the Qt backend: its own QApplication and main window, the sign-up
// form shown beside it, validated from a button of the main window; quitting closes both.
//   signup_window [FORM] [--self-test] [--grab PNG]
// --self-test fills the form in, presses the button, answers the message boxes and quits, so that the
// program can run unattended (QT_QPA_PLATFORM=offscreen); --grab writes a picture of the form's window
// as it is first shown, then quits (docs/sample-form.png is made so).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <iostream>
#include <string>

#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/qt/QtApplication.h>
#include <korvane/platform/qt/QtBackend.h>
#include <korvane/validation/Korvane.h>

namespace
{

void Type(rtl::TComponent& Form, const char* Name, const char* Text)
{
    dynamic_cast<rtl::TCustomEdit&>(*Form.FindComponent(Name)).SetText(Text);
}

// What a user would do, then the application's own quit.
void PlayTheUser(QApplication& App, rtl::TComponent& Form, QPushButton& Validate)
{
    rtl::qt::QtBackend()->OnMessage = [](const rtl::TMessageRecord& Box)
    {
        std::cout << rtl::MsgDlgTypeName(Box.DlgType) << " box shown\n";
        // The box is the active modal widget once the loop runs: answer it.
        QTimer::singleShot(0,
                           []
                           {
                               if (auto* Shown =
                                       qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                                   Shown->accept();
                           });
    };
    Type(Form, "edtName", "ada");
    Type(Form, "edtAge", "17");
    Validate.click();
    QTimer::singleShot(0, &App, &QApplication::quit);
    // A quit that a window cancels would leave the program running for ever.
    QTimer::singleShot(10000,
                       []
                       {
                           std::cerr << "signup_window: the quit was cancelled\n";
                           std::exit(3);
                       });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();
    const bool SelfTest = Args.contains("--self-test");
    std::string Path = "examples/signup.dfm";
    std::string GrabTo;
    for (qsizetype I = 1; I < Args.size(); ++I)
        if (Args[I] == "--grab" && I + 1 < Args.size())
            GrabTo = Args[++I].toStdString();
        else if (!Args[I].startsWith("--"))
            Path = Args[I].toStdString();

    // The Qt backend on the application's own QApplication; it must outlive the form.
    rtl::qt::TQtApplication Backend(argc, argv);
    korvane::RegisterPackageClasses();
    std::unique_ptr<rtl::TComponent> Root = rtl::LoadFormFile(Path);
    auto& Form = dynamic_cast<rtl::TForm&>(*Root);
    auto& Validator = dynamic_cast<korvane::TKorvane&>(*Form.FindComponent("Korvane1"));

    QMainWindow Main;
    Main.setWindowTitle("Sign-up desk");
    auto* Central = new QWidget;
    auto* Layout = new QVBoxLayout(Central);
    auto* Validate = new QPushButton("Validate the sign-up form");
    auto* Result = new QLabel("Fill in the form, then validate it.");
    Layout->addWidget(Validate);
    Layout->addWidget(Result);
    Main.setCentralWidget(Central);
    QObject::connect(Validate, &QPushButton::clicked,
                     [&]
                     {
                         const bool Passed = Validator.Validate(korvane::TSeverity::svWarning);
                         Result->setText(Passed ? "The form passed." : "The form failed: see the messages.");
                         std::cout << (Passed ? "passed" : "failed") << "\n";
                     });
    Main.show();
    Form.Show();

    if (SelfTest) PlayTheUser(App, Form, *Validate);
    if (!GrabTo.empty())
        QTimer::singleShot(300, &App,
                           [&]
                           {
                               if (!rtl::qt::GrabForm(Form, GrabTo))
                                   std::cerr << "signup_window: cannot write " << GrabTo << "\n";
                               App.quit();
                           });
    const int Code = App.exec();
    std::cout << "quit with the form " << (Form.Visible() ? "still shown" : "closed") << "\n";
    return Code;
}
