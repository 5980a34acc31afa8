object Form1: TForm
  Left = 200
  Top = 120
  Width = 360
  Height = 240
  Caption = 'Rules'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  object edtName: TEdit
    Left = 16
    Top = 16
    Width = 120
    Height = 21
    TabOrder = 0
  end
  object cmbCountry: TComboBox
    Left = 16
    Top = 48
    Width = 120
    Height = 21
    TabOrder = 1
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'edtName and cmbCountry'
    ValidateVisible = False
    ExpressionSeverity = svWarning
    ExpressionMessage = 'Give a name and a country.'
    Left = 16
    Top = 200
    Component = (
      'edtName;TEdit;Customer name;2;0;;3;3;'
      'edtStart;TEdit;Start;1;1;dd/mm/yyyy;/;Today;;HH:mm;:;;;'
      
        'edtBirth;TMaskEdit;Date of birth;2;2;System Default;System Defau' +
        'lt;;Today;'
      'edtAlarm;TEdit;Alarm;0;3;hh:mm pm;:;Now;;'
      'edtPrice;TEdit;Price;2;4;0;1;2;0.5;250;'
      'edtAge;TEdit;Age;1;5;0;0;18;120;'
      'cmbCountry;TComboBox;cmbCountry;2;6;')
  end
end
