#include <korvane/platform/designer/StructureView.h>

#include <algorithm>
#include <set>

#include <korvane/platform/components/Streaming.h>

namespace rtl
{

namespace
{

std::string NodeText(const TComponent& C)
{
    return (C.Name().empty() ? std::string("(unnamed)") : C.Name()) + ": " + StreamedClassName(C);
}

void AddNode(TComponent& C, int Level, TComponent* Root, std::vector<TStructureNode>& Nodes,
             std::set<const TComponent*>& Seen)
{
    if (!Seen.insert(&C).second) return; // a child reached twice stays where it was first
    Nodes.push_back({&C, Level, NodeText(C)});
    C.GetChildren([&](TComponent* Child) { AddNode(*Child, Level + 1, Root, Nodes, Seen); }, Root);
}

} // namespace

std::vector<TStructureNode> StructureNodes(const TFormDesigner& D)
{
    std::vector<TStructureNode> Nodes;
    TComponent* Root = D.Root();
    if (!Root) return Nodes;
    std::set<const TComponent*> Seen;
    AddNode(*Root, 0, Root, Nodes, Seen);
    // What the form file does not nest (nothing streams it as a child) is still reachable.
    for (int I = 0; I < Root->ComponentCount(); ++I)
        AddNode(*Root->Components(I), 1, Root, Nodes, Seen);
    return Nodes;
}

int StructureIndexOf(const std::vector<TStructureNode>& Nodes, const TComponent* Component)
{
    const auto It = std::find_if(Nodes.begin(), Nodes.end(),
                                 [&](const TStructureNode& N) { return N.Component == Component; });
    return It == Nodes.end() ? -1 : static_cast<int>(It - Nodes.begin());
}

} // namespace rtl
