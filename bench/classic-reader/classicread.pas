{ Reads a generated form the classic way, for side-by-side timing with bench/read-form:
  the text converted to the binary form (ObjectTextToBinary), the components read from it
  (ReadComponent) into classes registered here, then freed. The rule lines of the validator
  are read through DefineProperties, as a stream property. }
program classicread;

{$mode delphi}{$H+}

uses
  SysUtils, Classes;

type
  TColor = type Integer;
  TFontCharset = (ANSI_CHARSET, DEFAULT_CHARSET, SYMBOL_CHARSET);
  TFontStyle = (fsBold, fsItalic, fsUnderline, fsStrikeOut);
  TFontStyles = set of TFontStyle;
  TSeverity = (svNone, svInformation, svWarning, svError);

  TFont = class(TPersistent)
  private
    FCharset: TFontCharset;
    FColor: TColor;
    FHeight: Integer;
    FName: string;
    FStyle: TFontStyles;
  published
    property Charset: TFontCharset read FCharset write FCharset;
    property Color: TColor read FColor write FColor;
    property Height: Integer read FHeight write FHeight;
    property Name: string read FName write FName;
    property Style: TFontStyles read FStyle write FStyle;
  end;

  TControlLike = class(TComponent)
  private
    FLeft, FTop, FWidth, FHeight: Integer;
    FTabOrder: Integer;
  published
    property Left: Integer read FLeft write FLeft;
    property Top: Integer read FTop write FTop;
    property Width: Integer read FWidth write FWidth;
    property Height: Integer read FHeight write FHeight;
    property TabOrder: Integer read FTabOrder write FTabOrder;
  end;

  TEdit = class(TControlLike)
  private
    FText: string;
    FReadOnly: Boolean;
    FMaxLength: Integer;
  published
    property Text: string read FText write FText;
    property ReadOnly: Boolean read FReadOnly write FReadOnly;
    property MaxLength: Integer read FMaxLength write FMaxLength;
  end;

  TForm = class(TComponent)
  private
    FLeft, FTop, FClientWidth, FClientHeight: Integer;
    FCaption: string;
    FColor: TColor;
    FFont: TFont;
    FOldCreateOrder: Boolean;
    procedure SetFont(Value: TFont);
  protected
    procedure GetChildren(Proc: TGetChildProc; Root: TComponent); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Left: Integer read FLeft write FLeft;
    property Top: Integer read FTop write FTop;
    property Caption: string read FCaption write FCaption;
    property ClientHeight: Integer read FClientHeight write FClientHeight;
    property ClientWidth: Integer read FClientWidth write FClientWidth;
    property Color: TColor read FColor write FColor;
    property Font: TFont read FFont write SetFont;
    property OldCreateOrder: Boolean read FOldCreateOrder write FOldCreateOrder;
  end;

  { One rule line, its fields split out as the validator keeps them. }
  TRule = class
    ComponentName, ComponentClass, DisplayName: string;
    Fields: array[0..5] of string;
  end;

  TKorvane = class(TComponent)
  private
    FVersion: string;
    FValidateVisible: Boolean;
    FExpressionSeverity: TSeverity;
    FRules: TList;
    procedure ReadRules(Reader: TReader);
    procedure WriteRules(Writer: TWriter);
  protected
    procedure DefineProperties(Filer: TFiler); override;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
  published
    property Version: string read FVersion write FVersion;
    property ValidateVisible: Boolean read FValidateVisible write FValidateVisible;
    property ExpressionSeverity: TSeverity read FExpressionSeverity write FExpressionSeverity;
  end;

const
  Colors: array[0..1] of TIdentMapEntry = (
    (Value: Integer($FF00000F); Name: 'clBtnFace'),
    (Value: Integer($FF000008); Name: 'clWindowText'));

function IdentToColor(const Ident: string; var Int: Longint): Boolean;
begin
  Result := IdentToInt(Ident, Int, Colors);
end;

function ColorToIdent(Int: Longint; var Ident: string): Boolean;
begin
  Result := IntToIdent(Int, Ident, Colors);
end;

constructor TForm.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FFont := TFont.Create;
end;

destructor TForm.Destroy;
begin
  FFont.Free;
  inherited Destroy;
end;

procedure TForm.SetFont(Value: TFont);
begin
  FFont.Assign(Value);
end;

procedure TForm.GetChildren(Proc: TGetChildProc; Root: TComponent);
var
  I: Integer;
begin
  for I := 0 to ComponentCount - 1 do
    Proc(Components[I]);
end;

constructor TKorvane.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FRules := TList.Create;
end;

destructor TKorvane.Destroy;
var
  I: Integer;
begin
  for I := 0 to FRules.Count - 1 do
    TRule(FRules[I]).Free;
  FRules.Free;
  inherited Destroy;
end;

procedure TKorvane.DefineProperties(Filer: TFiler);
begin
  inherited DefineProperties(Filer);
  Filer.DefineProperty('Component', ReadRules, WriteRules, FRules.Count > 0);
end;

procedure TKorvane.ReadRules(Reader: TReader);
var
  Line: string;
  Rule: TRule;
  Start, I, Field: Integer;

  function NextField: string;
  begin
    I := Start;
    while (I <= Length(Line)) and (Line[I] <> ';') do
      Inc(I);
    Result := Copy(Line, Start, I - Start);
    Start := I + 1;
  end;

begin
  Reader.ReadListBegin;
  while not Reader.EndOfList do
  begin
    Line := Reader.ReadString;
    Rule := TRule.Create;
    Start := 1;
    Rule.ComponentName := NextField;
    Rule.ComponentClass := NextField;
    Rule.DisplayName := NextField;
    for Field := 0 to High(Rule.Fields) do
      Rule.Fields[Field] := NextField;
    FRules.Add(Rule);
  end;
  Reader.ReadListEnd;
end;

procedure TKorvane.WriteRules(Writer: TWriter);
begin
end;

var
  Text, Binary: TMemoryStream;
  Form: TComponent;
begin
  if ParamCount <> 1 then
  begin
    WriteLn(StdErr, 'usage: classicread FORM');
    Halt(2);
  end;
  RegisterClasses([TForm, TEdit, TKorvane]);
  RegisterIntegerConsts(TypeInfo(TColor), IdentToColor, ColorToIdent);
  Text := TMemoryStream.Create;
  Binary := TMemoryStream.Create;
  try
    Text.LoadFromFile(ParamStr(1));
    ObjectTextToBinary(Text, Binary);
    FreeAndNil(Text);
    Binary.Position := 0;
    Form := Binary.ReadComponent(nil);
    FreeAndNil(Binary);
    WriteLn(Form.ComponentCount + 1, ' components');
    Form.Free;
  finally
    Text.Free;
    Binary.Free;
  end;
end.
