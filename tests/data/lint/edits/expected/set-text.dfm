object frmSignup: TfrmSignup
  Left = 200
  Top = 120
  Caption = 'Sign up'
  ClientHeight = 300
  ClientWidth = 360
  OnCreate = FormCreate
  object lblName: TLabel
    Left = 16
    Top = 20
    Caption = 'Name:'
  end
  object edtName: TEdit
    Left = 120
    Top = 16
    Text = 'Ada'
  end
  object edtAge: TEdit
    Left = 120
    Top = 44
  end
  object edtPrice: TEdit
    Left = 120
    Top = 72
  end
  object edtBirth: TMaskEdit
    Left = 120
    Top = 100
  end
  object grdOrders: TThirdPartyGrid
    Left = 16
    Top = 130
    Options = [goEditing, goRowSelect]
    Columns = <
      item
        Title = 'end'
      end>
    object btnInside: TThirdPartyButton
      Glyph.Data = {0A0B0C}
    end
  end
  object cmbCountry: TComboBox
    Left = 120
    Top = 220
    Items.Strings = (
      'France'
      'Japan')
  end
  object chkAgree: TCheckBox
    Left = 16
    Top = 250
    Caption = 'I agree; really'
  end
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'edtName and cmbCountry'
    ValidateVisible = True
    ExpressionSeverity = svWarning
    ExpressionMessage = 'Give a name and a country.'
    Left = 300
    Top = 260
    Component = (
      'edtName;TEdit;Customer name;2;0;LL;5;1;'
      'edtPrice;TEdit;Price;2;5;1;1;;;'
      
        'edtBirth;TMaskEdit;Date of birth;2;2;System Default;System Defau' +
        'lt;;Today;'
      'cmbCountry;TComboBox;cmbCountry;2;6;')
  end
  object tmrClock: TThirdPartyTimer
    Interval = 500
  end
end
