object frmSignup: TfrmSignup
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
  object edtBirth: TMaskEdit
    Left = 16
    Top = 16
  end
  object edtPrice: TEdit
    Left = 16
    Top = 16
  end
  object edtAlarm: TEdit
    Left = 16
    Top = 16
  end
  object edtStart: TEdit
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'chkAgree and cmbCountry'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Agree and pick a country.'
    Component = (
      'edtName;TEdit;Customer name;2;0;;3;3;'
      'edtStart;TEdit;Start;1;1;dd/mm/yyyy;/;Today;;HH:mm;:;;;'
      'edtBirth;TMaskEdit;Date of birth;2;2;System Default;System Default;;Today;'
      'edtAlarm;TEdit;Alarm;0;3;hh:mm pm;:;Now;;'
      'edtPrice;TEdit;Price;2;4;0;1;2;0.5;250;'
      'edtAge;TEdit;Age;1;5;0;0;18;120;'
      'cmbCountry;TComboBox;cmbCountry;2;6;'
      'chkAgree;TCheckBox;chkAgree;2;6;')
  end
end
