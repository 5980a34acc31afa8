program gen;
{$mode delphi}
{$codepage utf8}
uses SysUtils, Classes;
type
  TColour = (clRed, clGreen, clBlue);
  TColours = set of TColour;
  TSampleFont = class(TPersistent)
  private FHeight: Integer; FName: string; FStyle: TColours;
  published
    property Height: Integer read FHeight write FHeight default 0;
    property Name: string read FName write FName;
    property Style: TColours read FStyle write FStyle default [];
  end;
  TEntry = class(TCollectionItem)
  private FText: string; FSize: Integer;
  published
    property Text: string read FText write FText;
    property Size: Integer read FSize write FSize default 0;
  end;
  TSample = class(TComponent)
  private
    FCaption: UnicodeString; FCount: Integer; FEnabled: Boolean; FColour: TColour; FColours: TColours;
    FLines: TStrings; FRules: TStringList; FRatio: Double; FBuddy: TComponent; FFont: TSampleFont;
    FEntries: TCollection; FData: TMemoryStream; FParent: TSample; FKids: TList; FOnClick: TNotifyEvent;
    procedure SetLines(V: TStrings);
    procedure ReadData(R: TReader);
    procedure WriteData(W: TWriter);
    procedure ReadBin(S: TStream);
    procedure WriteBin(S: TStream);
  protected
    procedure DefineProperties(Filer: TFiler); override;
    procedure GetChildren(Proc: TGetChildProc; Root: TComponent); override;
    procedure SetParentComponent(Value: TComponent); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    function HasParent: Boolean; override;
    function GetParentComponent: TComponent; override;
    procedure Click(Sender: TObject);
  published
    property Caption: UnicodeString read FCaption write FCaption;
    property Count: Integer read FCount write FCount default 0;
    property Enabled: Boolean read FEnabled write FEnabled default True;
    property Colour: TColour read FColour write FColour default clRed;
    property Colours: TColours read FColours write FColours default [];
    property Lines: TStrings read FLines write SetLines;
    property Ratio: Double read FRatio write FRatio;
    property Buddy: TComponent read FBuddy write FBuddy;
    property Font: TSampleFont read FFont write FFont;
    property Entries: TCollection read FEntries write FEntries;
    property OnClick: TNotifyEvent read FOnClick write FOnClick;
  end;
  TSampleBox = class(TSample);
  TSampleRoot = class(TSample)
  published
    procedure btnClick(Sender: TObject);
  end;
procedure TSampleRoot.btnClick(Sender: TObject); begin end;
procedure TSample.Click(Sender: TObject); begin end;
constructor TSample.Create(AOwner: TComponent);
begin inherited; FLines := TStringList.Create; FRules := TStringList.Create; FEnabled := True;
  FFont := TSampleFont.Create; FEntries := TCollection.Create(TEntry); FData := TMemoryStream.Create; FKids := TList.Create; end;
destructor TSample.Destroy; begin FLines.Free; FRules.Free; FFont.Free; FEntries.Free; FData.Free; FKids.Free; inherited; end;
procedure TSample.SetLines(V: TStrings); begin FLines.Assign(V); end;
function TSample.HasParent: Boolean; begin Result := FParent <> nil; end;
function TSample.GetParentComponent: TComponent; begin Result := FParent; end;
procedure TSample.SetParentComponent(Value: TComponent);
begin if Value is TSampleBox then begin FParent := TSample(Value); FParent.FKids.Add(Self); end; end;
procedure TSample.GetChildren(Proc: TGetChildProc; Root: TComponent);
var I: Integer;
begin
  for I := 0 to FKids.Count-1 do Proc(TComponent(FKids[I]));
  if Self = Root then for I := 0 to ComponentCount-1 do
    if not Components[I].HasParent then Proc(Components[I]);
end;
procedure TSample.ReadData(R: TReader);
begin FRules.Clear; R.ReadListBegin; while not R.EndOfList do FRules.Add(R.ReadString); R.ReadListEnd; end;
procedure TSample.WriteData(W: TWriter);
var I: Integer;
begin W.WriteListBegin; for I := 0 to FRules.Count-1 do W.WriteString(FRules[I]); W.WriteListEnd; end;
procedure TSample.ReadBin(S: TStream); begin FData.LoadFromStream(S); end;
procedure TSample.WriteBin(S: TStream); begin FData.SaveToStream(S); end;
procedure TSample.DefineProperties(Filer: TFiler);
begin inherited; Filer.DefineProperty('Component', ReadData, WriteData, True);
  Filer.DefineBinaryProperty('Data', ReadBin, WriteBin, FData.Size > 0); end;

procedure Save(C: TComponent; const FN: string);
var B: TMemoryStream; T: TFileStream;
begin
  B := TMemoryStream.Create; T := TFileStream.Create(FN, fmCreate);
  B.WriteComponent(C); B.Position := 0;
  ObjectBinaryToText(B, T);
  B.Free; T.Free;
end;

var Root: TSampleRoot; A, C: TSample; Box: TSampleBox; I: Integer; S: string; E: TEntry; Bytes: array[0..39] of Byte;
procedure Check(const FN: string);
var T: TFileStream; B: TMemoryStream; R: TComponent; K: TSample;
begin
  T := TFileStream.Create(FN, fmOpenRead); B := TMemoryStream.Create;
  ObjectTextToBinary(T, B); B.Position := 0;
  R := B.ReadComponent(nil);
  K := R.FindComponent('Korvane1') as TSample;
  WriteLn('root ', R.Name, ' ', R.ComponentCount, ' components; caption ', K.Caption = 'It''s'#9'tab é'#13#10'x',
    ' rules ', K.FRules.Count, ' [', K.FRules[1], '] lines ', K.Lines.Count, ' entries ', K.Entries.Count,
    ' data ', K.FData.Size, ' ratio ', K.Ratio:0:3, ' buddy ', (R.FindComponent('Inner') as TSample).Buddy.Name,
    ' left ', LongRec(K.DesignInfo).Lo, ' font ', (R as TSample).Font.Height);
  Save(R, FN + '.fpc');
end;

begin
  RegisterClasses([TSample, TSampleBox, TSampleRoot]);
  if ParamCount > 0 then begin Check(ParamStr(1)); Exit; end;
  Root := TSampleRoot.Create(nil); Root.Name := 'Form1'; Root.Caption := 'Sample form';
  Root.Font.Height := -11; Root.Font.Name := 'MS Sans Serif';
  A := TSample.Create(Root); A.Name := 'Korvane1';
  A.Caption := 'It''s'#9'tab é'#13#10'x';
  A.Count := -5; A.Enabled := False; A.Colour := clBlue; A.Colours := [clRed, clBlue];
  A.Lines.Add('one'); A.Lines.Add(''); A.Lines.Add('three');
  A.Ratio := 1.5;
  S := ''; for I := 1 to 150 do S := S + Chr(Ord('a') + I mod 26);
  A.FRules.Add('edtName;TEdit;Customer name;2;0;;3;3;');
  A.FRules.Add('edtPrice;TEdit;Price;2;4;0;1;2;0.5;250;');
  A.FRules.Add(S);
  A.FRules.Add('');
  A.DesignInfo := (20 shl 16) or 10;
  A.OnClick := Root.btnClick;
  for I := 0 to 39 do Bytes[I] := I * 7;
  A.FData.Write(Bytes, 40);
  E := TEntry(A.Entries.Add); E.Text := 'first'; E.Size := 3;
  E := TEntry(A.Entries.Add); E.Text := 'second';
  Box := TSampleBox.Create(Root); Box.Name := 'Box1'; Box.Font.Style := [clGreen];
  C := TSample.Create(Root); C.Name := 'Inner'; C.SetParentComponent(Box); C.Buddy := A; C.Ratio := 0.1; C.Colour := clGreen;
  Save(Root, 'fpc_sample.txt');
  Save(A, 'fpc_single.txt');
end.
