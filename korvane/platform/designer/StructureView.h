#pragma once
// The structure view: the designed form's components as a tree, as the form file nests them. Controls
// under their parents, menu items under their menus and items, actions under their action lists, and
// the other components under the root that owns them. Every component the root owns is in it once.
#include <string>
#include <vector>

#include <korvane/platform/designer/FormDesigner.h>

namespace rtl
{

struct TStructureNode
{
    TComponent* Component = nullptr; // not owned: the root owns them all
    int Level = 0;                   // 0 for the root
    std::string Text;                // "btnOK: TButton"
};

// The tree depth first, the root first; empty without a form.
std::vector<TStructureNode> StructureNodes(const TFormDesigner& Designer);
// The node of a component, or -1.
int StructureIndexOf(const std::vector<TStructureNode>& Nodes, const TComponent* Component);

} // namespace rtl
