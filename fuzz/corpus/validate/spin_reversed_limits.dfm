object F: TForm
  object S: TSpinEdit
    MinValue = 10
    MaxValue = 5
    Value = 7
  end
end
