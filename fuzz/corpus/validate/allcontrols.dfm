object frmAll: TfrmAll
  Left = 211
  Top = 108
  BorderIcons = [biSystemMenu, biMinimize, biHelp]
  BorderStyle = bsDialog
  Caption = 'All controls'
  ClientHeight = 400
  ClientWidth = 500
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnCloseQuery = FormCloseQuery
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object grpTop: TGroupBox
    Left = 0
    Top = 0
    Width = 500
    Height = 200
    Align = alTop
    Caption = 'Top'
    TabOrder = 0
    object lstItems: TListBox
      Left = 2
      Top = 15
      Width = 150
      Height = 183
      Align = alClient
      ItemHeight = 13
      ItemIndex = 1
      Items.Strings = (
        'alpha'
        'Beta'
        'gamma')
      MultiSelect = True
      PopupMenu = popItems
      Sorted = True
      TabOrder = 0
      OnClick = lstItemsClick
      OnDblClick = lstItemsClick
      OnKeyUp = lstItemsKeyUp
    end
    object Splitter1: TSplitter
      Left = 152
      Top = 15
      Width = 3
      Height = 183
      Align = alRight
    end
    object grpRight: TRadioGroup
      Left = 155
      Top = 15
      Width = 343
      Height = 183
      Align = alRight
      Caption = 'Choice'
      Columns = 2
      ItemIndex = 2
      Items.Strings = (
        'Text'
        'Date'
        'Time')
      TabOrder = 1
      OnClick = grpRightClick
    end
  end
  object pnlBottom: TPanel
    Left = 0
    Top = 200
    Width = 500
    Height = 200
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object lblName: TLabel
      Left = 8
      Top = 12
      Width = 31
      Height = 13
      Alignment = taRightJustify
      Caption = 'Name:'
      FocusControl = edtName
      WordWrap = True
    end
    object edtName: TEdit
      Left = 64
      Top = 8
      Width = 121
      Height = 21
      Color = clWhite
      MaxLength = 20
      TabOrder = 1
      Text = 'Ada'
      OnChange = edtNameChange
      OnEnter = edtNameEnter
      OnExit = edtNameExit
    end
    object mskDate: TMaskEdit
      Left = 64
      Top = 32
      Width = 121
      Height = 21
      EditMask = '!99/99/0000;1;_'
      MaxLength = 10
      TabOrder = 0
      Text = '01/02/2024'
    end
    object memNotes: TMemo
      Left = 200
      Top = 8
      Width = 185
      Height = 45
      Lines.Strings = (
        'first line'
        'second line')
      ScrollBars = ssVertical
      TabOrder = 2
    end
    object rchExpression: TRichEdit
      Left = 200
      Top = 56
      Width = 185
      Height = 40
      Font.Charset = ANSI_CHARSET
      Font.Color = clNavy
      Font.Height = -13
      Font.Name = 'Courier New'
      Font.Style = [fsBold, fsItalic]
      Lines.Strings = (
        'A and B')
      ParentFont = False
      PlainText = True
      TabOrder = 3
    end
    object spnCount: TSpinEdit
      Left = 64
      Top = 56
      Width = 61
      Height = 22
      MaxLength = 6
      MaxValue = 999999
      MinValue = 0
      TabOrder = 4
      Value = 42
    end
    object cmbFormat: TComboBox
      Left = 64
      Top = 80
      Width = 121
      Height = 21
      ItemHeight = 13
      MaxLength = 1
      TabOrder = 5
      Text = 'System Default'
      Items.Strings = (
        'System Default'
        '/'
        '-')
    end
    object cmbSeverity: TComboBox
      Left = 64
      Top = 104
      Width = 121
      Height = 21
      Style = csDropDownList
      ItemHeight = 13
      ItemIndex = 1
      TabOrder = 6
      OnChange = cmbSeverityChange
      Items.Strings = (
        'None '
        'Warning'
        'Error')
    end
    object chkAgree: TCheckBox
      Left = 200
      Top = 104
      Width = 97
      Height = 17
      Alignment = taLeftJustify
      Caption = 'Agree:'
      Checked = True
      State = cbChecked
      TabOrder = 7
    end
    object rbYes: TRadioButton
      Left = 200
      Top = 124
      Width = 60
      Height = 17
      Caption = 'Yes'
      Checked = True
      TabOrder = 8
    end
    object rbNo: TRadioButton
      Left = 264
      Top = 124
      Width = 60
      Height = 17
      Caption = 'No'
      Enabled = False
      TabOrder = 9
    end
    object btnOK: TButton
      Left = 8
      Top = 160
      Width = 75
      Height = 25
      Caption = 'OK'
      Default = True
      ModalResult = 1
      TabOrder = 10
    end
    object btnEvaluate: TBitBtn
      Left = 96
      Top = 160
      Width = 105
      Height = 17
      Caption = 'Evaluate'
      TabOrder = 11
      Visible = False
      OnClick = btnEvaluateClick
    end
  end
  object popItems: TPopupMenu
    Left = 40
    Top = 40
    object AddItem1: TMenuItem
      Action = acnAdd
    end
    object More1: TMenuItem
      Caption = 'More'
      object Remove1: TMenuItem
        Action = acnRemove
        Caption = 'Take away'
      end
    end
  end
  object acnItems: TActionList
    Left = 80
    Top = 40
    object acnAdd: TAction
      Caption = '&Add Item'
      OnExecute = acnAddExecute
    end
    object acnRemove: TAction
      Caption = '&Remove Item'
      OnExecute = acnRemoveExecute
    end
  end
end
