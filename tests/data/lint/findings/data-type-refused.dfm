object frmRefused: TfrmRefused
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
  object edtPrice: TEdit
    Left = 16
    Top = 16
  end
  object edtStart: TEdit
    Left = 16
    Top = 16
  end
  object edtAlarm: TEdit
    Left = 16
    Top = 16
  end
  object edtEnd: TEdit
    Left = 16
    Top = 16
  end
  object edtWake: TEdit
    Left = 16
    Top = 16
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    ValidateVisible = True
    ExpressionSeverity = svError
    Component = (
      'edtEnd;TEdit;End;2;2;yyyymmdd;System Default;;;'
      'edtWake;TEdit;Wake;2;3;hh;System Default;;;'
      'edtAge;TEdit;Age;2;5;0;1;-5;abc;'
      'edtPrice;TEdit;Price;2;4;1;1;2;10;5;'
      'edtStart;TEdit;Start;2;2;dd/mm/yyyy;/;31/02/2024;Today;'
      'edtAlarm;TEdit;Alarm;2;3;hh:mm;:;Now;25:00;'
      'edtName;TEdit;Name;2;1;yyyy-mm-dd;-;soon;;HH:nn;:;;;')
  end
end
