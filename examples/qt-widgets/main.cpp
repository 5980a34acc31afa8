// A Qt application with its own window, made in Qt Designer (signup.ui), validated by rules kept in a
// form file (rules.dfm, the validator alone): no platform form is shown.
//   signup_widgets [RULES] [--self-test] [--grab PNG]
// --self-test types into the window as a user would (the age field refuses what can never be valid),
// validates, prints the message boxes as it answers them and exits 1 when the run failed, 0 when it
// passed; --grab writes a picture of the window as it is first shown, then quits, or with --self-test
// as the run left it (docs/qt-widgets.png: --self-test --grab).
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <iostream>
#include <string>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/qtwidgets/RuleValidator.h>
#include <korvane/qtwidgets/WidgetValidation.h>
#include <korvane/validation/Korvane.h>

#include "ui_signup.h"

namespace
{

// Key presses, one character at a time, so that the field's validator judges each.
void Type(QWidget& Field, const QString& Text)
{
    for (QChar C : Text)
    {
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
        QApplication::sendEvent(&Field, &Press);
    }
}

// Prints and answers each message box once it is on screen.
void AnswerBoxes(QApplication& App)
{
    auto* Timer = new QTimer(&App);
    QObject::connect(Timer, &QTimer::timeout,
                     []
                     {
                         if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             std::cout << "box: " << Box->text().toStdString() << "\n";
                             Box->accept();
                         }
                     });
    Timer->start(10);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    const QStringList Args = App.arguments();
    const bool SelfTest = Args.contains("--self-test");
    std::string Path = "examples/qt-widgets/rules.dfm";
    QString GrabTo;
    for (qsizetype I = 1; I < Args.size(); ++I)
        if (Args[I] == "--grab" && I + 1 < Args.size())
            GrabTo = Args[++I];
        else if (!Args[I].startsWith("--"))
            Path = Args[I].toStdString();

    rtl::RegisterPlatformClasses();
    korvane::RegisterValidationClasses();
    std::unique_ptr<rtl::TComponent> Rules = rtl::LoadFormFile(Path);
    auto& Validator = dynamic_cast<korvane::TKorvane&>(*Rules->FindComponent("Korvane1"));

    QWidget Window;
    Ui::SignupWindow Ui;
    Ui.setupUi(&Window);
    korvane::qtwidgets::TWidgetValidation Binding(Validator, &Window);
    // Typing feedback from the same rules: a field refuses what no further typing could make valid.
    for (const korvane::TValidComp* Rule : *Validator.GetValidationList())
        if (auto* Edit = Window.findChild<QLineEdit*>(QString::fromStdString(Rule->Name)))
            Edit->setValidator(new korvane::qtwidgets::TRuleValidator(*Rule, Edit));

    bool Passed = false;
    QObject::connect(Ui.btnValidate, &QPushButton::clicked,
                     [&]
                     {
                         Passed = Binding.Validate(korvane::TSeverity::svWarning);
                         Ui.lblResult->setText(Passed ? "The form passed."
                                                      : "The form failed: see the messages.");
                     });
    Window.show();

    if (SelfTest)
    {
        AnswerBoxes(App);
        Type(*Ui.edtName, "aDA");
        Type(*Ui.edtAge, "1x7"); // the letter and the 7 are refused: nothing in 18..120 starts "17"
        std::cout << "name \"" << Ui.edtName->text().toStdString() << "\", age \""
                  << Ui.edtAge->text().toStdString() << "\"\n";
        Ui.btnValidate->click();
        std::cout << "name after the run \"" << Ui.edtName->text().toStdString() << "\"\n";
        if (!GrabTo.isEmpty() && !Window.grab().save(GrabTo))
            std::cerr << "signup_widgets: cannot write " << GrabTo.toStdString() << "\n";
        std::cout << (Passed ? "passed" : "failed") << "\n";
        return Passed ? 0 : 1;
    }
    if (!GrabTo.isEmpty())
        QTimer::singleShot(300, &App,
                           [&]
                           {
                               if (!Window.grab().save(GrabTo))
                                   std::cerr << "signup_widgets: cannot write " << GrabTo.toStdString()
                                             << "\n";
                               App.quit();
                           });
    return App.exec();
}
