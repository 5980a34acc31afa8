object frmCommon: TForm
  Left = 200
  Top = 120
  Caption = 'Common controls'
  ClientHeight = 460
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  OldCreateOrder = False
  KeyPreview = True
  Scaled = False
  ShowHint = True
  OnResize = FormResize
  OnKeyPress = FormKeyPress
  PixelsPerInch = 96
  TextHeight = 13
  object tbrMain: TToolBar
    Left = 0
    Top = 0
    Width = 640
    Height = 29
    ButtonWidth = 25
    Caption = 'tbrMain'
    Images = imlTools
    TabOrder = 0
    object btnNew: TToolButton
      Left = 0
      Top = 0
      Hint = 'New'
      ImageIndex = 0
      OnClick = btnNewClick
    end
    object btnSep: TToolButton
      Left = 25
      Top = 0
      Width = 8
      ImageIndex = 1
      Style = tbsSeparator
    end
    object btnBold: TToolButton
      Left = 33
      Top = 0
      Down = True
      Grouped = True
      ImageName = 'bold'
      Style = tbsCheck
    end
    object btnMore: TToolButton
      Left = 58
      Top = 0
      DropdownMenu = popMore
      Style = tbsDropDown
      Wrap = True
    end
  end
  object stbMain: TStatusBar
    Left = 0
    Top = 441
    Width = 640
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 120
      end
      item
        Alignment = taCenter
        Bevel = pbRaised
        Width = 80
      end>
  end
  object pgcMain: TPageControl
    Left = 8
    Top = 36
    Width = 400
    Height = 260
    ActivePage = tshGeneral
    Anchors = [akLeft, akTop, akRight, akBottom]
    Images = imlTools
    TabOrder = 1
    OnChange = pgcMainChange
    object tshGeneral: TTabSheet
      Caption = 'General'
      ImageIndex = 2
      object lblCount: TLabel
        Left = 8
        Top = 12
        Width = 31
        Height = 13
        Caption = 'Count:'
        FocusControl = edtCount
      end
      object edtCount: TEdit
        Left = 60
        Top = 8
        Width = 60
        Height = 21
        ReadOnly = True
        TabOrder = 0
        Text = '3'
        TextHint = 'How many'
      end
      object udCount: TUpDown
        Left = 120
        Top = 8
        Width = 16
        Height = 21
        Associate = edtCount
        Max = 20
        Position = 3
        Wrap = True
        TabOrder = 1
      end
      object prbLoad: TProgressBar
        Left = 8
        Top = 40
        Width = 200
        Height = 17
        Position = 40
        Step = 5
        TabOrder = 2
      end
      object trbLevel: TTrackBar
        Left = 8
        Top = 64
        Width = 200
        Height = 33
        Max = 5
        Position = 2
        TickMarks = tmBoth
        TabOrder = 3
      end
      object dtpWhen: TDateTimePicker
        Left = 8
        Top = 104
        Width = 120
        Height = 21
        Date = 45000.500000000000000000
        Time = 45000.500000000000000000
        TabOrder = 4
      end
      object hkyShortcut: THotKey
        Left = 140
        Top = 104
        Width = 100
        Height = 19
        HotKey = 16467
        Modifiers = [hkCtrl]
        TabOrder = 5
      end
    end
    object tshList: TTabSheet
      Caption = 'List'
      ImageIndex = 1
      object lvItems: TListView
        Left = 0
        Top = 0
        Width = 392
        Height = 232
        HideSelection = False
        ReadOnly = True
        RowSelect = True
        SmallImages = imlTools
        ViewStyle = vsReport
        Align = alClient
        TabOrder = 0
        OnSelectItem = lvItemsSelectItem
        Columns = <
          item
            Caption = 'Name'
            Width = 150
          end
          item
            Alignment = taRightJustify
            Caption = 'Size'
            Width = 80
          end>
      end
      object edtFilter: TEdit
        Left = 8
        Top = 204
        Width = 121
        Height = 21
        TabOrder = 1
      end
    end
    object tshHidden: TTabSheet
      Caption = 'Hidden'
      ImageIndex = 3
      TabVisible = False
    end
  end
  object tvTree: TTreeView
    Left = 416
    Top = 36
    Width = 216
    Height = 160
    ReadOnly = True
    RowSelect = True
    ShowLines = False
    Anchors = [akTop, akRight]
    TabOrder = 2
  end
  object hdrColumns: THeaderControl
    Left = 8
    Top = 336
    Width = 400
    Height = 17
    Align = alNone
    Sections = <
      item
        Text = 'First'
        Width = 100
      end>
  end
  object tabSides: TTabControl
    Left = 416
    Top = 204
    Width = 216
    Height = 92
    TabOrder = 3
    TabIndex = 1
    Tabs.Strings = (
      'Left'
      'Right')
  end
  object cbxKinds: TComboBoxEx
    Left = 8
    Top = 304
    Width = 145
    Height = 22
    Style = csExDropDownList
    ItemIndex = 1
    TabOrder = 4
    Images = imlTools
    ItemsEx = <
      item
        Caption = 'Alpha'
        ImageIndex = 0
      end
      item
        Caption = 'Beta'
        ImageIndex = 1
      end>
  end
  object calMonth: TMonthCalendar
    Left = 416
    Top = 300
    Width = 191
    Height = 130
    Date = 45000.000000000000000000
    WeekNumbers = True
    TabOrder = 5
  end
  object imlTools: TImageList
    Left = 200
    Top = 360
  end
  object popMore: TPopupMenu
    Left = 240
    Top = 360
  end
end
