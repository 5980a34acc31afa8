object Form1: TForm
  object Korvane1: TKorvane
    Version = '1.0.0'
    Expression = 'chkAgree'
    ValidateVisible = True
    ExpressionSeverity = svError
    ExpressionMessage = 'Please accept the terms.'
    Component = (
      'edtName;TEdit;Name;2;0;;2;3;'
      'edtAge;TEdit;Age;2;5;0;0;18;120;'
      'cmbCountry;TComboBox;Country;2;6;'
      'chkAgree;TCheckBox;chkAgree;2;6;')
  end
end
