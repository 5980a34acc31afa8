object frmProperties: TfrmProperties
  Left = 192
  Top = 107
  BorderIcons = [biSystemMenu, biMinimize, biHelp]
  BorderStyle = bsDialog
  Caption = 'Properties'
  ClientHeight = 602
  ClientWidth = 232
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnCloseQuery = FormCloseQuery
  PixelsPerInch = 96
  TextHeight = 13
  object grpData: TRadioGroup
    Left = 0
    Top = 0
    Width = 232
    Height = 83
    Align = alTop
    Caption = 'Data Conversion'
    Columns = 2
    ItemIndex = 0
    Items.Strings = (
      'Text'
      'Date and Time'
      'Date'
      'Time'
      'Float'
      'Integer')
    TabOrder = 0
    OnClick = grpDataClick
  end
  object grpText: TGroupBox
    Left = 0
    Top = 83
    Width = 232
    Height = 64
    Align = alTop
    Caption = 'Text'
    TabOrder = 1
    object Label2: TLabel
      Left = 8
      Top = 20
      Width = 80
      Height = 13
      Alignment = taRightJustify
      Caption = 'Minimum Length:'
    end
    object spnMinLength: TSpinEdit
      Left = 92
      Top = 16
      Width = 61
      Height = 22
      MaxLength = 6
      MaxValue = 999999
      MinValue = 0
      TabOrder = 0
      Value = 0
    end
    object Label3: TLabel
      Left = 59
      Top = 40
      Width = 29
      Height = 13
      Alignment = taRightJustify
      Caption = 'Mask:'
    end
    object mskMask: TMaskEdit
      Left = 92
      Top = 36
      Width = 133
      Height = 21
      TabOrder = 1
    end
  end
  object grpCase: TRadioGroup
    Left = 0
    Top = 147
    Width = 232
    Height = 60
    Align = alTop
    Caption = 'Case Conversion'
    Columns = 2
    ItemIndex = 0
    Items.Strings = (
      'None'
      'UPPERCASE'
      'lowercase'
      'Nice')
    TabOrder = 2
  end
  object grpFloat: TGroupBox
    Left = 0
    Top = 207
    Width = 232
    Height = 102
    Align = alTop
    Caption = 'Float'
    TabOrder = 3
    Visible = False
    object chkFltNegative: TCheckBox
      Left = 8
      Top = 16
      Width = 93
      Height = 17
      Alignment = taLeftJustify
      Caption = 'Allow Negative:'
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object Label4: TLabel
      Left = 8
      Top = 40
      Width = 76
      Height = 13
      Alignment = taRightJustify
      Caption = 'Decimal Places:'
    end
    object spnDecimals: TSpinEdit
      Left = 88
      Top = 36
      Width = 65
      Height = 22
      MaxValue = 100
      MinValue = 0
      TabOrder = 1
      Value = 2
    end
    object chkFltZero: TCheckBox
      Left = 138
      Top = 16
      Width = 71
      Height = 17
      Alignment = taLeftJustify
      Caption = 'Allow Zero:'
      Checked = True
      State = cbChecked
      TabOrder = 2
    end
    object Label6: TLabel
      Left = 18
      Top = 60
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Lower Bound:'
    end
    object edtFltLower: TEdit
      Left = 88
      Top = 56
      Width = 121
      Height = 21
      TabOrder = 3
    end
    object Label7: TLabel
      Left = 18
      Top = 80
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Upper Bound:'
    end
    object edtFltUpper: TEdit
      Left = 88
      Top = 76
      Width = 121
      Height = 21
      TabOrder = 4
    end
  end
  object grpInteger: TGroupBox
    Left = 0
    Top = 309
    Width = 232
    Height = 84
    Align = alTop
    Caption = 'Integer'
    TabOrder = 4
    Visible = False
    object chkIntNegative: TCheckBox
      Left = 8
      Top = 16
      Width = 93
      Height = 17
      Alignment = taLeftJustify
      Caption = 'Allow Negative:'
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object chkIntZero: TCheckBox
      Left = 138
      Top = 16
      Width = 71
      Height = 17
      Alignment = taLeftJustify
      Caption = 'Allow Zero:'
      Checked = True
      State = cbChecked
      TabOrder = 1
    end
    object Label8: TLabel
      Left = 18
      Top = 40
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Lower Bound:'
    end
    object edtIntLower: TEdit
      Left = 88
      Top = 36
      Width = 121
      Height = 21
      TabOrder = 2
    end
    object Label9: TLabel
      Left = 18
      Top = 60
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Upper Bound:'
    end
    object edtIntUpper: TEdit
      Left = 88
      Top = 56
      Width = 121
      Height = 21
      TabOrder = 3
    end
  end
  object grpDate: TGroupBox
    Left = 0
    Top = 393
    Width = 232
    Height = 104
    Align = alTop
    Caption = 'Date'
    TabOrder = 5
    Visible = False
    object Label1: TLabel
      Left = 23
      Top = 20
      Width = 61
      Height = 13
      Alignment = taRightJustify
      Caption = 'Date Format:'
    end
    object cmbDateFormat: TComboBox
      Left = 88
      Top = 16
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 0
      Text = 'System Default'
      Items.Strings = (
        'System Default'
        'yyyy/mm/dd'
        'yy/mm/dd'
        'y/m/d'
        'mm/dd/yyyy'
        'dd/mm/yyyy'
        'd/m/y'
        'm/d/y'
        'yyyymmdd')
    end
    object Label14: TLabel
      Left = 9
      Top = 40
      Width = 75
      Height = 13
      Alignment = taRightJustify
      Caption = 'Date Separator:'
    end
    object cmbDateSeparator: TComboBox
      Left = 88
      Top = 36
      Width = 133
      Height = 21
      ItemHeight = 13
      MaxLength = 1
      TabOrder = 1
      Text = 'System Default'
      Items.Strings = (
        'System Default'
        '/'
        '-')
    end
    object Label10: TLabel
      Left = 18
      Top = 60
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Lower Bound:'
    end
    object cmbDateLower: TComboBox
      Left = 88
      Top = 56
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 2
      Items.Strings = (
        ''
        'Today')
    end
    object Label11: TLabel
      Left = 18
      Top = 80
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Upper Bound:'
    end
    object cmbDateUpper: TComboBox
      Left = 88
      Top = 76
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 3
      Items.Strings = (
        ''
        'Today')
    end
  end
  object grpTime: TGroupBox
    Left = 0
    Top = 497
    Width = 232
    Height = 104
    Align = alTop
    Caption = 'Time'
    TabOrder = 6
    Visible = False
    object Label5: TLabel
      Left = 23
      Top = 20
      Width = 61
      Height = 13
      Alignment = taRightJustify
      Caption = 'Time Format:'
    end
    object cmbTimeFormat: TComboBox
      Left = 88
      Top = 16
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 0
      Text = 'System Default'
      Items.Strings = (
        'System Default'
        'hh:mm pm'
        'hh:mm:ss pm'
        'HH:mm'
        'HH:mm:ss')
    end
    object Label15: TLabel
      Left = 9
      Top = 40
      Width = 75
      Height = 13
      Alignment = taRightJustify
      Caption = 'Time Separator:'
    end
    object cmbTimeSeparator: TComboBox
      Left = 88
      Top = 36
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 3
      Text = 'System Default'
      Items.Strings = (
        'System Default'
        ':')
    end
    object Label12: TLabel
      Left = 18
      Top = 60
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Lower Bound:'
    end
    object cmbTimeLower: TComboBox
      Left = 88
      Top = 56
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 1
      Items.Strings = (
        ''
        'Now')
    end
    object Label13: TLabel
      Left = 18
      Top = 80
      Width = 66
      Height = 13
      Alignment = taRightJustify
      Caption = 'Upper Bound:'
    end
    object cmbTimeUpper: TComboBox
      Left = 88
      Top = 76
      Width = 133
      Height = 21
      ItemHeight = 13
      TabOrder = 2
      Items.Strings = (
        ''
        'Now')
    end
  end
end
