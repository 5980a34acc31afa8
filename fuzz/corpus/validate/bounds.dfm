object Form2: TForm2
  object edtDate: TEdit
    Text = '29.2.24'
  end
  object edtTime: TEdit
    Text = '23-59-59.999'
  end
  object edtWhen: TEdit
    Text = '1.1.1 0-0'
  end
  object edtPrice: TEdit
    Text = '0,5'
  end
  object edtCount: TEdit
    Text = ' -0'
  end
  object edtCode: TEdit
    Text = 'abc'
    Visible = False
  end
  object Korvane1: TKorvane
    Expression = 'edtDate and edtTime'
    ExpressionSeverity = svWarning
    ExpressionMessage = 'Dates.'
    Component = (
      'edtDate;TEdit;Date;2;2;d.m.yy;.;1.1.2000;Today;'
      'edtTime;TEdit;Time;1;3;hh-nn-ss.zzz;-;Now;System Default;'
      'edtWhen;TEdit;When;2;1;System Default;.;;;h-n;-;;;'
      'edtPrice;TEdit;Price;2;4;0;0;100001;0,1;9,5;'
      'edtCount;TEdit;Count;2;5;1;0;;;'
      'edtCode;TEdit;Code;1;0;;10;1;'
      'edtGone;TEdit;Gone;2;0;;0;0;')
  end
  object Korvane2: TKorvane
    Expression = 'edtCount or'
    ExpressionMessage = ''
    ValidateVisible = True
    Component = (
      'edtCount;TEdit;Count;0;4;1;1;0;;;')
  end
end
