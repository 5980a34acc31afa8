object frmUnknown: TfrmUnknown
  Caption = 'Lint'
  object edtName: TEdit
    Left = 16
    Top = 16
  end
  object edtAge: TEdit
    Left = 16
    Top = 16
  end
  object cmbCountry: TComboBox
    Left = 16
    Top = 16
  end
  object chkAgree: TCheckBox
    Left = 16
    Top = 16
  end
  object lblName: TLabel
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'edtName and edtGone or edt_Name'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Name needed.'
    Component = (
      'edtName;TEdit;Name;2;6;')
  end
  object Korvane2: TKorvane
    Version = '1.0.0'
    Expression = '(chkAgree and Missing'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Agree.'
    Component = (
      'chkAgree;TCheckBox;Agree;2;6;')
  end
end
