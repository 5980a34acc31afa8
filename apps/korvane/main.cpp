// korvane: an application's validation run on a real form file, without a display.
//   korvane validate signup.dfm --set edtAge=17 --threshold warning
//   korvane rules signup.dfm --json
#include <CLI/CLI.hpp>
#include <iostream>
#include <vector>

#include "apps/korvane/Commands.h"
#include "apps/korvane/Common.h"
#include "apps/korvane/Gui.h"
#include "package/Package.h"

int main(int argc, char** argv)
{
    using namespace korvane::tool;
    korvane::RegisterPackageClasses();
    SetArguments(argc, argv);

    CLI::App App{"korvane: validate a form file as its application would"};
    App.set_version_flag("--version", "korvane 1.0.0");
    App.require_subcommand(1);

    const std::vector<TCommand> Commands = {
        AddValidateCommand(App),
        AddRulesCommand(App),
        AddLintCommand(App),
    };

    try
    {
        App.parse(argc, argv);
    }
    catch (const CLI::ParseError& E)
    {
        int Code = App.exit(E);
        return Code == 0 ? 0 : ExitUsage;
    }
    try
    {
        for (const TCommand& C : Commands)
            if (*C.Sub) return C.Run();
        return ExitUsage;
    }
    catch (const TUsageError& E)
    {
        std::cerr << "korvane: " << E.what() << "\n";
        return ExitUsage;
    }
}
