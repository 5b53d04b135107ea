{ PLAZMA.PAS - a Taviron #4 Assembly-sarkanak peldaprogramja.
  Plazmaeffektus a 320x200-as, 256 szinu modban, beepitett assemblyvel.
  Forditas: Turbo Pascal 7.0 (TPC PLAZMA.PAS). Kilepes: barmely gomb. }

program Plazma;

uses Crt;

var
  Szinusz: array[0..255] of Byte;
  Fazis1, Fazis2, Fazis3: Byte;

procedure Tablazat;
var
  I: Integer;
begin
  for I := 0 to 255 do
    Szinusz[I] := Round(63.5 + 63.5 * Sin(I * 2 * Pi / 256));
end;

procedure Paletta(Eltolas: Byte);
var
  I, Szin: Integer;
begin
  Port[$3C8] := 0;
  for I := 0 to 255 do
  begin
    Szin := (I + Eltolas) and 255;
    Port[$3C9] := Szinusz[Szin] shr 2;
    Port[$3C9] := Szinusz[(Szin + 85) and 255] shr 2;
    Port[$3C9] := Szinusz[(Szin + 170) and 255] shr 2;
  end;
end;

procedure Visszafutas; assembler;
asm
  mov dx, 3DAh
@var1:
  in al, dx
  test al, 8
  jnz @var1
@var2:
  in al, dx
  test al, 8
  jz @var2
end;

procedure Rajzol; assembler;
asm
  mov ax, 0A000h
  mov es, ax
  xor di, di
  xor dx, dx            { DL: a sor szama }
@sor:
  mov bl, dl
  add bl, [Fazis2]
  xor bh, bh
  mov dh, byte ptr [Szinusz + bx]   { az y iranyu hullam }
  xor cx, cx            { CL: az oszlop szama }
@pont:
  mov bl, cl
  add bl, [Fazis1]
  xor bh, bh
  mov al, byte ptr [Szinusz + bx]
  add al, dh
  mov bl, cl
  add bl, dl
  add bl, [Fazis3]
  add al, byte ptr [Szinusz + bx]
  stosb
  inc cx
  cmp cx, 320
  jne @pont
  inc dl
  cmp dl, 200
  jne @sor
end;

var
  Kor: Byte;
begin
  Tablazat;
  asm
    mov ax, 13h
    int 10h
  end;
  Kor := 0;
  repeat
    Visszafutas;
    Rajzol;
    Paletta(Kor);
    Inc(Fazis1, 2);
    Inc(Fazis2, 3);
    Dec(Fazis3, 1);
    Inc(Kor);
  until KeyPressed;
  ReadKey;
  asm
    mov ax, 3
    int 10h
  end;
end.
