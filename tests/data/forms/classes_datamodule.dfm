object dmMain: TDataModule
  OldCreateOrder = False
  OnCreate = DataModuleCreate
  OnDestroy = DataModuleDestroy
  PixelsPerInch = 96
  Height = 250
  Width = 320
  object tmrSave: TTimer
    Enabled = False
    Interval = 60000
    OnTimer = tmrSaveTimer
    Left = 24
    Top = 16
  end
  object imlMain: TImageList
    Height = 24
    Width = 24
    Left = 88
    Top = 16
  end
  object actMain: TActionList
    Images = imlMain
    Left = 152
    Top = 16
    object actSave: TAction
      Caption = '&Save'
      ImageIndex = 2
      SecondaryShortCuts.Strings = (
        'F2')
      ShortCut = 16467
      OnExecute = actSaveExecute
    end
  end
  object dlgOpen: TOpenDialog
    Filter = 'Forms (*.dfm)|*.dfm'
    Left = 216
    Top = 16
  end
  object aevMain: TApplicationEvents
    OnException = aevMainException
    Left = 24
    Top = 80
  end
end
