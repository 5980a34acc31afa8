object frmSignup: TfrmSignup
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Sign up'
  ClientHeight = 300
  ClientWidth = 360
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object lblName: TLabel
    Left = 16
    Top = 20
    Width = 31
    Height = 13
    Caption = 'Name:'
  end
  object lblBirth: TLabel
    Left = 16
    Top = 48
    Width = 64
    Height = 13
    Caption = 'Date of birth:'
  end
  object lblStart: TLabel
    Left = 16
    Top = 76
    Width = 49
    Height = 13
    Caption = 'Start on:'
  end
  object lblAlarm: TLabel
    Left = 16
    Top = 104
    Width = 66
    Height = 13
    Caption = 'Reminder at:'
  end
  object lblBudget: TLabel
    Left = 16
    Top = 132
    Width = 40
    Height = 13
    Caption = 'Budget:'
  end
  object lblAge: TLabel
    Left = 16
    Top = 160
    Width = 22
    Height = 13
    Caption = 'Age:'
  end
  object lblCountry: TLabel
    Left = 16
    Top = 188
    Width = 39
    Height = 13
    Caption = 'Country:'
  end
  object edtName: TEdit
    Left = 120
    Top = 16
    Width = 220
    Height = 21
    TabOrder = 0
  end
  object edtBirth: TMaskEdit
    Left = 120
    Top = 44
    Width = 120
    Height = 21
    TabOrder = 1
  end
  object edtStart: TEdit
    Left = 120
    Top = 72
    Width = 120
    Height = 21
    TabOrder = 2
  end
  object edtAlarm: TEdit
    Left = 120
    Top = 100
    Width = 120
    Height = 21
    TabOrder = 3
  end
  object edtBudget: TEdit
    Left = 120
    Top = 128
    Width = 120
    Height = 21
    TabOrder = 4
  end
  object edtAge: TEdit
    Left = 120
    Top = 156
    Width = 60
    Height = 21
    TabOrder = 5
  end
  object cmbCountry: TComboBox
    Left = 120
    Top = 184
    Width = 160
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    Items.Strings = (
      'France'
      'Germany'
      'Italy'
      'United Kingdom')
    TabOrder = 6
  end
  object rbEmail: TRadioButton
    Left = 120
    Top = 216
    Width = 100
    Height = 17
    Caption = 'Contact by email'
    TabOrder = 7
  end
  object rbPhone: TRadioButton
    Left = 232
    Top = 216
    Width = 100
    Height = 17
    Caption = 'Contact by phone'
    TabOrder = 8
  end
  object chkAgree: TCheckBox
    Left = 120
    Top = 240
    Width = 200
    Height = 17
    Caption = 'I accept the terms'
    TabOrder = 9
  end
  object btnSignUp: TButton
    Left = 264
    Top = 268
    Width = 75
    Height = 25
    Caption = 'Sign up'
    Default = True
    TabOrder = 10
    OnClick = btnSignUpClick
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'chkAgree and (rbEmail or rbPhone)'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Please accept the terms and choose how we may contact you.'
    Left = 16
    Top = 264
    Component = (
      'edtName;TEdit;Name;2;0;;2;3;'
      'edtBirth;TMaskEdit;Date of birth;2;2;dd/mm/yyyy;/;01/01/1900;Today;'
      'edtStart;TEdit;Start;1;1;dd/mm/yyyy;/;Today;;hh:nn;:;;;'
      'edtAlarm;TEdit;Reminder;0;3;hh:nn;:;;;'
      'edtBudget;TEdit;Budget;2;4;0;0;2;1;100000;'
      'edtAge;TEdit;Age;1;5;0;0;18;120;'
      'cmbCountry;TComboBox;Country;2;6;'
      'rbEmail;TRadioButton;rbEmail;2;6;'
      'rbPhone;TRadioButton;rbPhone;2;6;'
      'chkAgree;TCheckBox;chkAgree;2;6;')
  end
end
