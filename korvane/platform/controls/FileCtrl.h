#pragma once
// The file system controls: a drive list, a folder tree as a list, a file list and a filter list, which
// link to one another (a drive list steers a folder list, which steers a file list). The model holds
// their settings; reading the disk is the backend's.
#include <string>

#include <korvane/platform/controls/Controls.h>

namespace rtl
{

class TDirectoryListBox;
class TFileListBox;
class TCustomEdit;
class TLabel;

enum class TTextCase : std::uint8_t
{
    tcLowerCase,
    tcUpperCase
};
inline constexpr const char* TextCaseNames[] = {"tcLowerCase", "tcUpperCase"};

// What the file controls share: the edit-like settings every one of them publishes.
class TFileControl : public TWinControl
{
    RTL_CLASS(TFileControl)
  public:
    explicit TFileControl(TComponent* Owner);
    std::string ImeName;
    std::uint8_t ImeMode = 3; // imDontCare
    TNotifyEvent OnChange;

  protected:
    static void AddCommon(TPropertyTable& T);
};

// A combo box's bevel and completion settings (the drive and filter lists are combo boxes).
class TFileComboControl : public TFileControl
{
    RTL_CLASS(TFileComboControl)
  public:
    using TFileControl::TFileControl;
    bool AutoComplete = true;
    bool AutoDropDown = false;
    std::uint8_t BevelEdges = 0xF;
    std::uint8_t BevelInner = 2; // bvRaised
    std::uint8_t BevelOuter = 1; // bvLowered
    std::uint8_t BevelKind = 0;  // bkNone
    int BevelWidth = 1;
    TNotifyEvent OnDropDown;

  protected:
    static void AddCombo(TPropertyTable& T);
};

class TDriveComboBox : public TFileComboControl
{
    RTL_CLASS(TDriveComboBox)
  public:
    explicit TDriveComboBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TDirectoryListBox* DirList() const { return FDirList; }
    void SetDirList(TDirectoryListBox* Value);
    // The drive letter as read; empty until one is set.
    std::string Drive;
    TTextCase TextCase = TTextCase::tcLowerCase;

  private:
    TComponentLink<TDirectoryListBox> FDirList;
};

class TDirectoryListBox : public TFileControl
{
    RTL_CLASS(TDirectoryListBox)
  public:
    explicit TDirectoryListBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TLabel* DirLabel() const { return FDirLabel; }
    void SetDirLabel(TLabel* Value);
    TFileListBox* FileList() const { return FFileList; }
    void SetFileList(TFileListBox* Value);
    int Columns = 0;
    std::string Directory;
    bool IntegralHeight = false;
    int ItemHeight = 16;

  private:
    TComponentLink<TLabel> FDirLabel;
    TComponentLink<TFileListBox> FFileList;
};

using TFileType = std::uint8_t;
inline constexpr const char* FileTypeNames[] = {"ftReadOnly",  "ftHidden",  "ftSystem", "ftVolumeID",
                                                "ftDirectory", "ftArchive", "ftNormal"};
constexpr TFileType DefaultFileType = 1u << 6; // [ftNormal]

class TFileListBox : public TFileControl
{
    RTL_CLASS(TFileListBox)
  public:
    explicit TFileListBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TCustomEdit* FileEdit() const { return FFileEdit; }
    void SetFileEdit(TCustomEdit* Value);
    bool ExtendedSelect = true;
    TFileType FileType = DefaultFileType;
    bool IntegralHeight = false;
    int ItemHeight = 16;
    std::string Mask = "*.*";
    bool MultiSelect = false;
    bool ShowGlyphs = false;

  private:
    TComponentLink<TCustomEdit> FFileEdit;
};

class TFilterComboBox : public TFileComboControl
{
    RTL_CLASS(TFilterComboBox)
  public:
    explicit TFilterComboBox(TComponent* Owner);
    static const TPropertyTable& Published();
    TFileListBox* FileList() const { return FFileList; }
    void SetFileList(TFileListBox* Value);
    std::string Filter = DefaultFilter;
    static constexpr const char* DefaultFilter = "All files (*.*)|*.*";

  private:
    TComponentLink<TFileListBox> FFileList;
};

} // namespace rtl
