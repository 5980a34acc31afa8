#pragma once
// The form designer's commands beyond placing and moving: aligning and sizing several controls, the
// tab order and creation order, the page control's editor and its tabs on the form, a new form and the
// list of recently opened files. Each works on a TFormDesigner and its selection and ends in the
// designer's Modified, so that every change takes the same path as one made with the mouse.
//
//   AlignSelection(D, TAlignCommand::acLefts);    // every selected control's Left as the first one's
//   SizeSelection(D, TSizeCommand::scGrowWidth);  // every width as the widest
//   EditTabOrder(D);                              // the dialog; OK applies the order shown
#include <string>
#include <vector>

#include <korvane/platform/controls/Controls.h>
#include <korvane/platform/designer/DesignIntf.h>
#include <korvane/platform/designer/FormDesigner.h>

namespace rtl
{

class TPageControl;
class TTabSheet;

enum class TAlignCommand
{
    acLefts,
    acRights,
    acTops,
    acBottoms,
    acHorzCentres, // the centres on the first one's vertical centre line
    acVertCentres,
    acCentreHorzInWindow, // the selection as a whole, centred in the first one's parent
    acCentreVertInWindow,
    acSpaceHorz, // equal gaps between the leftmost and the rightmost, which stay
    acSpaceVert
};

enum class TSizeCommand
{
    scShrinkWidth, // to the narrowest
    scGrowWidth,   // to the widest
    scShrinkHeight,
    scGrowHeight
};

// The selected controls but the root, in the order they were selected.
std::vector<TControl*> SelectedControls(const TFormDesigner& Designer);
// Acts on the selected controls relative to the first one selected; false (and nothing changes) when
// fewer than the command needs are selected (two, three for spacing, one to centre) or nothing moves.
bool AlignSelection(TFormDesigner& Designer, TAlignCommand Command);
bool SizeSelection(TFormDesigner& Designer, TSizeCommand Command);

// The container whose tab order the dialog shows: the selected control when it is a container with
// windowed controls, else the first selected control's parent, else the form.
TWinControl* TabOrderContainer(const TFormDesigner& Designer);
// The container's windowed controls in tab order.
std::vector<TWinControl*> TabOrderList(const TWinControl& Container);
// Gives the controls the tab order of their place in Order; false when it was already so.
bool SetTabOrderList(TFormDesigner& Designer, const std::vector<TWinControl*>& Order);
// The root's non-visual components in creation order.
std::vector<TComponent*> CreationOrderList(const TFormDesigner& Designer);
// Creates (and so writes) them in Order's order; false when it was already so.
bool SetCreationOrderList(TFormDesigner& Designer, const std::vector<TComponent*>& Order);
// The dialogs: a list with Up and Down, OK and Cancel; OK applies. True when the order changed.
bool EditTabOrder(TFormDesigner& Designer);
bool EditCreationOrder(TFormDesigner& Designer);

// New Page, Next Page, Previous Page, Delete Page, as on the classic designer; for a page control or a
// sheet on one. Its Edit (a double-click) adds a page.
class TPageControlEditor : public TComponentEditor
{
    RTL_CLASS(TPageControlEditor)
  public:
    using TComponentEditor::TComponentEditor;
    void ExecuteVerb(int Index) override;
    std::string GetVerb(int Index) override;
    int GetVerbCount() override;
    TPageControl* PageControl() const;
};
// The designer's own component editors (the page control's).
void RegisterStandardEditors();

// The tab of a page control under X, Y (form coordinates): its sheet, or null.
TTabSheet* TabAt(const TFormDesigner& Designer, const TPageControl& Pages, int X, int Y);
// A click at X, Y on a page control's tab shows that page (a change to the form); true when it was one.
bool ClickTab(TFormDesigner& Designer, int X, int Y);

// Places the designer's window beside the designed form: left of the form when there is room, else right
// of it, else at the screen's left over the form. The form itself is never moved (that would change its
// file).
void PlaceBeside(TCustomForm& Window, TCustomForm& Form);

// An empty form to design: Form1, 400x300, not yet saved anywhere.
void NewForm(TFormDesigner& Designer);

// The files opened last, the latest first, at most Limit; kept one a line in a small settings file:
// $XDG_CONFIG_HOME/korvane/recent, else ~/.config/korvane/recent.
class TRecentFiles
{
  public:
    static constexpr std::size_t Limit = 8;
    static std::string DefaultPath();
    explicit TRecentFiles(std::string Path = DefaultPath());
    const std::vector<std::string>& Files() const { return FFiles; }
    // Puts Path first (once), drops what is past the limit and writes the file; false when it cannot.
    bool Add(const std::string& File);
    void Load();

  private:
    std::string FPath;
    std::vector<std::string> FFiles;
};

} // namespace rtl
