#pragma once
// The --gui flag: real message boxes through the Qt backend, when this build has it.
#include <functional>

#include "platform/controls/Backend.h"

namespace korvane::tool
{

void SetArguments(int Argc, char** Argv);
// Installs the Qt backend; false when this build has none or no display can be opened.
bool InstallGuiBackend();
// Called for each message box the Qt backend shows.
void SetMessageObserver(std::function<void(const rtl::TMessageRecord&)> Observer);

} // namespace korvane::tool
