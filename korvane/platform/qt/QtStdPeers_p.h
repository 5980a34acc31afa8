#pragma once
// Peers of the standard controls (internal to the Qt backend).
#include <QString>

#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/qt/QtPeer.h>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QGroupBox;

namespace rtl::qt
{

// Positions in the model count bytes of UTF-8; Qt counts UTF-16 units.
int ModelPos(const QString& Text, int WidgetPos);
int WidgetPos(const std::string& Text, int ModelPos);

class TQtEditPeer : public TQtControlPeer
{
  public:
    TQtEditPeer(TCustomEdit& Edit, TQtPeerHost& Host);
    // For composites whose text part is a line edit inside Widget.
    TQtEditPeer(TCustomEdit& Edit, TQtPeerHost& Host, QWidget* Widget, QLineEdit* LineEdit);

  protected:
    TCustomEdit& Edit() const { return static_cast<TCustomEdit&>(Control()); }
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    void SyncText();
    QLineEdit* FLine;

  private:
    void Connect();
};

class TQtMemoPeer : public TQtControlPeer
{
  public:
    TQtMemoPeer(TCustomMemo& Memo, TQtPeerHost& Host);

  protected:
    TCustomMemo& Memo() const { return static_cast<TCustomMemo&>(Control()); }
    void Sync(TChange What) override;
    void SyncAllOwn() override;

  private:
    void SyncText();
    void SyncSelection();
    void ReportSelection();
    QPlainTextEdit* FEdit;
};

class TQtComboBoxPeer : public TQtControlPeer
{
  public:
    TQtComboBoxPeer(TCustomComboBox& Combo, TQtPeerHost& Host);

  protected:
    TCustomComboBox& Combo() const { return static_cast<TCustomComboBox&>(Control()); }
    void Sync(TChange What) override;
    void SyncAllOwn() override;

  private:
    void SyncStyle();
    void SyncItems();
    void SyncChoice();
    QComboBox* FCombo;
};

class TQtButtonPeer : public TQtControlPeer
{
  public:
    TQtButtonPeer(TButtonControl& Button, TQtPeerHost& Host);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;

  private:
    void SyncChecked();
    void SyncGlyph();
    QAbstractButton* FButton;
};

class TQtLabelPeer : public TQtControlPeer
{
  public:
    TQtLabelPeer(TCustomLabel& Label, TQtPeerHost& Host);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    // An auto-sized label is as wide as its text in the font that stands in for the designed one;
    // a right-justified one keeps its right edge.
    void ApplyBounds() override;

  private:
    TCustomLabel& Label() const { return static_cast<TCustomLabel&>(Control()); }
    QLabel* FLabel;
    QString FShown; // the caption as shown, for the auto size
};

class TQtGroupBoxPeer : public TQtControlPeer
{
  public:
    TQtGroupBoxPeer(TCustomGroupBox& Box, TQtPeerHost& Host);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    QGroupBox* FBox;
};

// A radio group shows its items as radio buttons arranged in columns, as the classic control does.
class TQtRadioGroupPeer : public TQtGroupBoxPeer
{
  public:
    TQtRadioGroupPeer(TCustomRadioGroup& Group, TQtPeerHost& Host);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;

  private:
    TCustomRadioGroup& Group() const { return static_cast<TCustomRadioGroup&>(Control()); }
    void SyncItems();
    void Arrange();
    void SyncChoice();
    std::vector<QAbstractButton*> FButtons;
};

class TQtListBoxPeer : public TQtControlPeer
{
  public:
    TQtListBoxPeer(TCustomListBox& List, TQtPeerHost& Host);

  protected:
    void Sync(TChange What) override;
    void SyncAllOwn() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    TCustomListBox& List() const { return static_cast<TCustomListBox&>(Control()); }
    void SyncItems();
    void SyncSelection();
    QListWidget* FList;
};

} // namespace rtl::qt
