object frmValidationEditor: TfrmValidationEditor
  Left = 211
  Top = 108
  Width = 413
  Height = 400
  Caption = 'Validation Editor'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object GroupBox2: TGroupBox
    Left = 0
    Top = 0
    Width = 405
    Height = 204
    Align = alClient
    Caption = 'Compulsory Components'
    TabOrder = 0
    object Splitter1: TSplitter
      Left = 146
      Top = 15
      Width = 3
      Height = 187
      Align = alRight
    end
    object lstComponent: TListBox
      Left = 2
      Top = 15
      Width = 144
      Height = 187
      Align = alClient
      ItemHeight = 13
      PopupMenu = popComponent
      Sorted = True
      TabOrder = 0
      OnClick = lstComponentClick
      OnDblClick = lstComponentDblClick
      OnKeyUp = lstComponentKeyUp
    end
    object GroupBox3: TGroupBox
      Left = 149
      Top = 15
      Width = 254
      Height = 187
      Align = alRight
      Caption = 'Details'
      TabOrder = 1
      object Label1: TLabel
        Left = 45
        Top = 16
        Width = 31
        Height = 13
        Alignment = taRightJustify
        Caption = 'Name:'
      end
      object lblComponentName: TLabel
        Left = 80
        Top = 16
        Width = 3
        Height = 13
      end
      object Label3: TLabel
        Left = 35
        Top = 36
        Width = 41
        Height = 13
        Alignment = taRightJustify
        Caption = 'Severity:'
      end
      object Label2: TLabel
        Left = 20
        Top = 56
        Width = 56
        Height = 13
        Alignment = taRightJustify
        Caption = 'Field Name:'
      end
      object cmbSeverity: TComboBox
        Left = 80
        Top = 32
        Width = 145
        Height = 21
        Style = csDropDownList
        ItemHeight = 13
        TabOrder = 0
        OnChange = cmbSeverityChange
        Items.Strings = (
          'None '
          'Warning'
          'Error')
      end
      object edtFieldName: TEdit
        Left = 80
        Top = 52
        Width = 145
        Height = 21
        TabOrder = 1
        OnChange = edtFieldNameChange
      end
      object btnAdvanced: TButton
        Left = 90
        Top = 80
        Width = 75
        Height = 17
        Caption = 'Advanced'
        Enabled = False
        TabOrder = 2
        OnClick = btnAdvancedClick
      end
      object GroupBox4: TGroupBox
        Left = 2
        Top = 100
        Width = 250
        Height = 85
        Align = alBottom
        Caption = 'Summary'
        TabOrder = 3
        object lblSummary: TLabel
          Left = 2
          Top = 15
          Width = 246
          Height = 68
          Align = alClient
          AutoSize = False
          WordWrap = True
        end
      end
    end
  end
  object GroupBox1: TGroupBox
    Left = 0
    Top = 204
    Width = 405
    Height = 169
    Align = alBottom
    Caption = 'Expressions'
    TabOrder = 1
    object Label6: TLabel
      Left = 14
      Top = 84
      Width = 46
      Height = 13
      Alignment = taRightJustify
      Caption = 'Message:'
    end
    object Label5: TLabel
      Left = 19
      Top = 104
      Width = 41
      Height = 13
      Alignment = taRightJustify
      Caption = 'Severity:'
    end
    object rchExpression: TRichEdit
      Left = 2
      Top = 15
      Width = 401
      Height = 62
      Align = alTop
      PlainText = True
      TabOrder = 0
      OnEnter = rchExpressionEnter
      OnExit = rchExpressionExit
    end
    object edtExprMessage: TEdit
      Left = 64
      Top = 80
      Width = 338
      Height = 21
      TabOrder = 1
    end
    object cmbExprSeverity: TComboBox
      Left = 64
      Top = 100
      Width = 145
      Height = 21
      Style = csDropDownList
      ItemHeight = 13
      TabOrder = 2
      Items.Strings = (
        'None '
        'Warning'
        'Error')
    end
    object btnInsertComponent: TBitBtn
      Left = 8
      Top = 128
      Width = 105
      Height = 17
      Caption = 'Insert Component'
      TabOrder = 3
      OnClick = btnInsertComponentClick
    end
    object btnEvaluate: TBitBtn
      Left = 135
      Top = 128
      Width = 105
      Height = 17
      Caption = 'Evaluate'
      TabOrder = 4
      OnClick = btnEvaluateClick
    end
    object btnAnd: TBitBtn
      Left = 8
      Top = 148
      Width = 40
      Height = 17
      Caption = 'and '
      TabOrder = 5
      OnClick = btnAndClick
    end
    object btnOr: TBitBtn
      Left = 56
      Top = 148
      Width = 40
      Height = 17
      Caption = 'or'
      TabOrder = 6
      OnClick = btnOrClick
    end
    object btnNot: TBitBtn
      Left = 104
      Top = 148
      Width = 40
      Height = 17
      Caption = 'not'
      TabOrder = 7
      OnClick = btnNotClick
    end
    object btnXor: TBitBtn
      Left = 152
      Top = 148
      Width = 40
      Height = 17
      Caption = 'xor'
      TabOrder = 8
      OnClick = btnXorClick
    end
    object btnBracket: TBitBtn
      Left = 200
      Top = 148
      Width = 40
      Height = 17
      Caption = '( )'
      TabOrder = 9
      OnClick = btnBracketClick
    end
  end
  object popComponent: TPopupMenu
    Left = 16
    Top = 40
    object AddComponent1: TMenuItem
      Action = acnAdd
    end
    object RemoveComponent1: TMenuItem
      Action = acnRemove
    end
  end
  object acnComponent: TActionList
    Left = 48
    Top = 40
    object acnAdd: TAction
      Caption = '&Add Component'
      OnExecute = acnAddExecute
    end
    object acnRemove: TAction
      Caption = '&Remove Component'
      OnExecute = acnRemoveExecute
    end
  end
end
