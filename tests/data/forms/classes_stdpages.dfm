object frmPages: TForm
  Left = 0
  Top = 0
  Caption = 'Standard pages'
  ClientHeight = 480
  ClientWidth = 640
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  Font.Quality = fqClearTypeNatural
  OldCreateOrder = False
  Position = poScreenCenter
  Menu = mnuMain
  OnActivate = FormActivate
  OnDestroy = FormDestroy
  Constraints.MinHeight = 300
  Constraints.MinWidth = 400
  BorderWidth = 4
  PixelsPerInch = 96
  TextHeight = 13
  object pnlTop: TPanel
    Left = 4
    Top = 4
    Width = 632
    Height = 60
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    FullRepaint = False
    ParentBackground = False
    DesignSize = (
      632
      60)
    object btnGo: TButton
      Left = 540
      Top = 8
      Width = 85
      Height = 25
      TabOrder = 0
      Action = actGo
      Anchors = [akTop, akRight]
      AlignWithMargins = True
      Margins.Left = 5
      Margins.Right = 8
      Cursor = crHandPoint
      ShowHint = True
      ParentShowHint = False
      ExplicitLeft = 536
    end
    object edtFind: TButtonedEdit
      Left = 8
      Top = 8
      Width = 200
      Height = 21
      TabOrder = 1
      TextHint = 'Find...'
      Hint = 'Search'
      Images = imlSmall
      RightButton.ImageIndex = 2
      RightButton.Visible = True
      OnRightButtonClick = edtFindRightButtonClick
    end
    object ledName: TLabeledEdit
      Left = 220
      Top = 24
      Width = 121
      Height = 21
      TabOrder = 2
      EditLabel.Width = 27
      EditLabel.Height = 13
      EditLabel.Caption = 'Name'
    end
    object sbtBold: TSpeedButton
      Left = 350
      Top = 8
      Width = 23
      Height = 22
      AllowAllUp = True
      GroupIndex = 1
      Down = True
      Flat = True
      ImageIndex = 3
      Images = imlSmall
    end
    object stxStatus: TStaticText
      Left = 380
      Top = 10
      Width = 60
      Height = 17
      BorderStyle = sbsSunken
      Caption = 'Idle'
      TabOrder = 3
    end
  end
  object grdOrders: TStringGrid
    Left = 8
    Top = 68
    Width = 300
    Height = 120
    ColCount = 3
    DefaultRowHeight = 18
    FixedCols = 0
    RowCount = 4
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSelect]
    TabOrder = 1
    ColWidths = (
      120
      64
      90)
  end
  object dgrPlan: TDrawGrid
    Left = 316
    Top = 68
    Width = 150
    Height = 120
    DefaultDrawing = False
    TabOrder = 2
    OnDrawCell = dgrPlanDrawCell
  end
  object vleSettings: TValueListEditor
    Left = 474
    Top = 68
    Width = 158
    Height = 120
    TabOrder = 3
    KeyOptions = [keyEdit, keyAdd]
    Strings.Strings = (
      'Host=localhost'
      'Port=8080')
    TitleCaptions.Strings = (
      'Setting'
      'Value')
  end
  object clbOptions: TCheckListBox
    Left = 8
    Top = 196
    Width = 140
    Height = 80
    ItemHeight = 13
    Items.Strings = (
      'Sound'
      'Music')
    TabOrder = 4
    Flat = False
    OnClickCheck = clbOptionsClickCheck
  end
  object tbsViews: TTabSet
    Left = 156
    Top = 256
    Width = 200
    Height = 21
    TabIndex = 0
    TabOrder = 12
    Tabs.Strings = (
      'Day'
      'Week')
  end
  object sbxArea: TScrollBox
    Left = 364
    Top = 196
    Width = 268
    Height = 80
    HorzScrollBar.Visible = False
    TabOrder = 5
    VertScrollBar.Increment = 16
    object imgLogo: TImage
      Left = 4
      Top = 4
      Width = 32
      Height = 32
      Center = True
      Proportional = True
      Stretch = True
    end
    object shpMark: TShape
      Left = 44
      Top = 4
      Width = 20
      Height = 20
      Brush.Color = clRed
      Pen.Style = psClear
      Shape = stCircle
    end
    object bvlLine: TBevel
      Left = 72
      Top = 4
      Width = 150
      Height = 2
      Shape = bsTopLine
    end
    object pbxChart: TPaintBox
      Left = 72
      Top = 12
      Width = 100
      Height = 40
      OnPaint = pbxChartPaint
    end
  end
  object cbxColor: TColorBox
    Left = 8
    Top = 284
    Width = 145
    Height = 22
    Style = [cbStandardColors, cbPrettyNames]
    TabOrder = 6
    Selected = clRed
  end
  object clxColors: TColorListBox
    Left = 160
    Top = 284
    Width = 120
    Height = 60
    TabOrder = 7
    Selected = clBlue
  end
  object lnkSite: TLinkLabel
    Left = 290
    Top = 284
    Width = 120
    Height = 17
    Caption = '<a href="https://example.org">Home page</a>'
    TabOrder = 8
    OnLinkClick = lnkSiteLinkClick
  end
  object fpnButtons: TFlowPanel
    Left = 8
    Top = 352
    Width = 200
    Height = 41
    TabOrder = 9
    FlowStyle = fsRightLeftTopBottom
  end
  object gpnLayout: TGridPanel
    Left = 216
    Top = 352
    Width = 200
    Height = 60
    TabOrder = 10
    ColumnCollection = <
      item
        Value = 50.000000000000000000
      end
      item
        SizeStyle = ssAbsolute
        Value = 80.000000000000000000
      end>
    ControlCollection = <
      item
        Column = 1
        Control = chkLate
        Row = 0
      end>
    RowCollection = <
      item
        Value = 100.000000000000000000
      end>
    object chkLate: TCheckBox
      Left = 121
      Top = 1
      Width = 78
      Height = 58
      Caption = 'Late'
      TabOrder = 0
    end
  end
  object ctbTools: TControlBar
    Left = 424
    Top = 352
    Width = 208
    Height = 30
    RowSize = 28
    TabOrder = 11
  end
  object tmrPoll: TTimer
    Interval = 250
    OnTimer = tmrPollTimer
    Left = 24
    Top = 420
  end
  object imlSmall: TImageList
    Left = 64
    Top = 420
  end
  object icoImages: TImageCollection
    Left = 104
    Top = 420
    Images = <
      item
        Name = 'open'
        SourceImages = <
          item
            Image.Data = {
              0102030405}
          end>
      end>
  end
  object vilImages: TVirtualImageList
    ImageCollection = icoImages
    Left = 144
    Top = 420
    Images = <
      item
        CollectionIndex = 0
        CollectionName = 'open'
        Name = 'open'
      end>
  end
  object dlgOpen: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text files (*.txt)|*.txt'
    Options = [ofHideReadOnly, ofFileMustExist, ofEnableSizing]
    Title = 'Open'
    Left = 184
    Top = 420
  end
  object dlgSave: TSaveDialog
    FilterIndex = 2
    Left = 224
    Top = 420
  end
  object dlgFont: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Tahoma'
    Font.Style = []
    Left = 264
    Top = 420
  end
  object dlgColor: TColorDialog
    Color = clYellow
    Left = 304
    Top = 420
  end
  object dlgPrinter: TPrinterSetupDialog
    Left = 344
    Top = 420
  end
  object dlgPrint: TPrintDialog
    Copies = 2
    Left = 384
    Top = 420
  end
  object dlgFind: TFindDialog
    FindText = 'needle'
    Left = 424
    Top = 420
  end
  object dlgReplace: TReplaceDialog
    ReplaceText = 'thread'
    Left = 464
    Top = 420
  end
  object trayMain: TTrayIcon
    Hint = 'Running'
    Visible = True
    Left = 504
    Top = 420
  end
  object bhtTips: TBalloonHint
    Title = 'Tip'
    Left = 544
    Top = 420
  end
  object aevMain: TApplicationEvents
    OnIdle = aevMainIdle
    Left = 584
    Top = 420
  end
  object mnuMain: TMainMenu
    Images = imlSmall
    Left = 24
    Top = 456
    object mniFile: TMenuItem
      Caption = '&File'
      object mniOpen: TMenuItem
        Caption = '&Open...'
        Hint = 'Open a file'
        ImageIndex = 1
        ShortCut = 16463
      end
      object mniWrap: TMenuItem
        Caption = '&Wrap'
        AutoCheck = True
        GroupIndex = 1
        RadioItem = True
      end
    end
  end
  object actMain: TActionList
    Images = imlSmall
    OnUpdate = actMainUpdate
    Left = 64
    Top = 456
    object actGo: TAction
      Caption = '&Go'
      ImageIndex = 4
      ShortCut = 16455
      OnExecute = actGoExecute
      OnUpdate = actGoUpdate
    end
    object EditCut1: TEditCut
      Caption = 'Cu&t'
      Category = 'Edit'
      ImageIndex = 0
      ShortCut = 16472
    end
    object EditCopy1: TEditCopy
      Caption = '&Copy'
      Category = 'Edit'
      ShortCut = 16451
    end
    object EditPaste1: TEditPaste
      Caption = '&Paste'
      Category = 'Edit'
      ShortCut = 16470
    end
    object EditUndo1: TEditUndo
      Caption = '&Undo'
      Category = 'Edit'
      ShortCut = 16474
    end
    object PreviousTab1: TPreviousTab
      Caption = '&Previous'
      Category = 'Tab'
    end
    object NextTab1: TNextTab
      Caption = '&Next'
      Category = 'Tab'
      Wrap = True
    end
  end
end
