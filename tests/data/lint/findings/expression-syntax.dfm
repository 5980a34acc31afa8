object frmSyntax: TfrmSyntax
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
    Expression = '(edtName not edtAge) chkAgree'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Fill in the form.'
    Component = (
      'edtName;TEdit;Name;2;6;'
      'edtAge;TEdit;Age;2;6;'
      'chkAgree;TCheckBox;Agree;2;6;')
  end
end
