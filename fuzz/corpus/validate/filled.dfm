object Form1: TForm
  Caption = 'Filled'
  object Panel1: TPanel
    Left = 8
    object edtName: TEdit
      Text = 'ada lovelace'
      MaxLength = 8
    end
  end
  object edtBirth: TMaskEdit
    EditMask = '!99/99/0000;1;_'
    Text = '31/12/1999'
  end
  object edtStart: TEdit
    Text = '15/03/2026 10:30'
  end
  object edtAlarm: TEdit
    Text = '1:30 pm'
  end
  object edtBudget: TEdit
    Text = '-1234.5675'
  end
  object edtAge: TEdit
    Text = '$7FFFFFFF'
  end
  object cmbCountry: TComboBox
    Items.Strings = (
      'France'
      'Italy')
    ItemIndex = 1
  end
  object rbEmail: TRadioButton
    Checked = True
  end
  object chkAgree: TCheckBox
    Checked = True
    Enabled = False
  end
  object Korvane1: TKorvane
    Expression = 'chkAgree and (rbEmail or not edtAge) xor edtName'
    ValidateVisible = False
    ExpressionSeverity = svError
    ExpressionMessage = 'Check the form.'
    Component = (
      'edtName;TEdit;Name;2;0;m;3;3;'
      'edtBirth;TMaskEdit;Date of birth;2;2;dd/mm/yyyy;/;01/01/1900;Today;'
      'edtStart;TEdit;Start;1;1;dd/mm/yyyy;/;Today;31/12/2030;hh:nn;:;Now;23:59;'
      'edtAlarm;TEdit;Reminder;0;3;h:nn am/pm;:;08:00;Now;'
      'edtBudget;TEdit;Budget;2;4;1;0;3;-5000.25;1e5;'
      'edtAge;TEdit;Age;1;5;0;1;-18;2147483647;'
      'cmbCountry;TComboBox;Country;2;6;'
      'rbEmail;TRadioButton;rbEmail;2;6;'
      'chkAgree;TCheckBox;chkAgree;0;6;')
  end
end
