#pragma once
// Running with the Qt backend. A program makes one TQtApplication in main and lets it go at the end:
//
//     rtl::qt::TQtApplication App(argc, argv);
//     Form->ShowModal();             // a real window
//
// The command-line tool calls InstallQtBackend instead, which keeps the application until the program
// exits and answers false where no window system can be reached.
#include <functional>
#include <memory>

#include <korvane/platform/controls/Backend.h>

class QApplication;

namespace rtl::qt
{

class TQtBackend;

class TQtApplication
{
  public:
    // Uses the QApplication that exists, or makes one from argc/argv (which must outlive this object),
    // and installs a TQtBackend as the active backend.
    TQtApplication(int& argc, char** argv);
    // Puts the previous backend back and destroys the QApplication if it made it.
    ~TQtApplication();
    TQtApplication(const TQtApplication&) = delete;
    TQtApplication& operator=(const TQtApplication&) = delete;

    TQtBackend& Backend() const { return *FBackend; }
    // Runs the event loop while any form is visible; returns its exit code.
    int Exec();

  private:
    std::unique_ptr<QApplication> FOwnApp;
    TQtBackend* FBackend = nullptr;
    std::unique_ptr<rtl::TBackend> FPrevious;
};

// True when a Qt platform can be opened: QT_QPA_PLATFORM names one, or a display is set.
bool DisplayAvailable();

// For the command-line tool: makes the QApplication if there is none and installs the Qt backend for
// the rest of the program. False (and nothing changed) when DisplayAvailable() is false.
bool InstallQtBackend(int& argc, char** argv);

// Observes every message box the Qt backend shows (null to stop); false when the Qt backend is not active.
bool SetMessageObserver(std::function<void(const TMessageRecord&)> Observer);

// Runs the event loop while any form is visible (the tool's windows); returns its exit code.
int ExecWhileFormsVisible();

// Lets Qt deliver pending events, including deferred deletions, and does the model's loop work.
void ProcessEvents();

} // namespace rtl::qt
