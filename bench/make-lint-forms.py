#!/usr/bin/env python3
# Writes N form files of C controls each (edits, mask edits, combo boxes, check boxes, labels) into OUT,
# 500 to a folder, each with a validator holding a rule per checkable control of every data type and an
# expression; one form in ten has a rule for a control that is not on it.
#   bench/make-lint-forms.py OUT N C
import os, sys
out, n, controls = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
os.makedirs(out, exist_ok=True)
kinds = [('edt', 'TEdit'), ('cmb', 'TComboBox'), ('chk', 'TCheckBox'), ('edt', 'TMaskEdit'), ('lbl', 'TLabel')]
for f in range(n):
    sub = f'{out}/d{f // 500:03d}'
    os.makedirs(sub, exist_ok=True)
    lines = [f'object frmGen{f}: TfrmGen{f}', "  Caption = 'Generated'", '  Width = 640', '  Height = 480']
    rules = []
    for c in range(controls):
        pre, cls = kinds[c % len(kinds)]
        name = f'{pre}{c}'
        lines += [f'  object {name}: {cls}', f'    Left = {8 + c}', f'    Top = {8 + 24 * c}', '    Width = 120', '    Height = 21']
        if cls in ('TEdit', 'TMaskEdit'):
            lines.append(f'    TabOrder = {c}')
        lines.append('  end')
        if cls == 'TLabel':
            continue
        if pre == 'edt':
            t = c % 4
            if t == 0: rules.append(f'{name};{cls};Field {c};2;0;;3;1;')
            elif t == 1: rules.append(f'{name};{cls};Field {c};1;5;0;1;1;100;')
            elif t == 2: rules.append(f'{name};{cls};Field {c};2;2;dd/mm/yyyy;/;01/01/2000;Today;')
            else: rules.append(f'{name};{cls};Field {c};2;4;0;1;2;0.5;250;')
        else:
            rules.append(f'{name};{cls};{name};2;6;')
    if f % 10 == 0: rules.append('edtGone;TEdit;Gone;2;6;')
    lines += ['  object Korvane1: TKorvane', "    Version = '1.0.0'", "    Expression = 'chk2 and (cmb1 or chk7)'",
              '    ValidateVisible = True', '    ExpressionSeverity = svError', "    ExpressionMessage = 'Tick the boxes.'",
              '    Component = (']
    lines += [f"      '{r}'" for r in rules[:-1]] + [f"      '{rules[-1]}')", '  end', 'end']
    open(f'{sub}/form{f:05d}.dfm', 'w').write('\n'.join(lines) + '\n')
