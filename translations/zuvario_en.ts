<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>TAbout</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zuvario Points</source>
        <translation>Zuvario Points</translation>
    </message>
    <message>
        <source>Popis :</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>Verze :</source>
        <translation>Ver.:</translation>
    </message>
    <message>
        <source>Datum :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Autor :</source>
        <translation>By:</translation>
    </message>
    <message>
        <source>Program na návrh repro výhybek</source>
        <translation>Loudspeaker crossover design</translation>
    </message>
    <message>
        <source>2.0</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>11.11.1997</source>
        <translation>11.11.1997</translation>
    </message>
    <message>
        <source>Vývojový tým Zuvario Points</source>
        <translation>The Zuvario Points team</translation>
    </message>
    <message>
        <source>Česká republika</source>
        <translation>Czech Republic</translation>
    </message>
    <message>
        <source>tel. neuvedeno</source>
        <translation>phone not listed</translation>
    </message>
</context>
<context>
    <name>TZuvario5</name>
    <message>
        <source>Dvoupásmová výhybka třetího řádu (18dB)</source>
        <translation>Two-way third-order crossover (18dB)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Dělící frekvence :</source>
        <translation>Crossover freq.:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Výškový reproduktor :</source>
        <translation>Tweeter impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Basový reproduktor :</source>
        <translation>Woofer impedance:</translation>
    </message>
    <message>
        <source>Zuvario Points 2.0</source>
        <translation>Zuvario Points 2.0</translation>
    </message>
    <message>
        <source> &amp;Popis </source>
        <translation> &amp;Help </translation>
    </message>
    <message>
        <source> &amp;Konec </source>
        <translation> &amp;Close </translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tlumivka L =</source>
        <translation>Inductor L =</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Tlumivka L1 =</source>
        <translation>Inductor L1 =</translation>
    </message>
    <message>
        <source>Tlumivka L2 =</source>
        <translation>Inductor L2 =</translation>
    </message>
    <message>
        <source>Kondenzátor C =</source>
        <translation>Capacitor C =</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>uF</translation>
    </message>
    <message>
        <source>Kondenzátor C1 =</source>
        <translation>Capacitor C1 =</translation>
    </message>
    <message>
        <source>Kondenzátor C2 =</source>
        <translation>Capacitor C2 =</translation>
    </message>
</context>
<context>
    <name>TZuvario7</name>
    <message>
        <source>Kompenzace indukčnosti</source>
        <translation>Impedance compensation (Zobel)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Impedance reproduktoru :</source>
        <translation>Driver impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Indukčnost kmitací cívky :</source>
        <translation>Voice-coil inductance:</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Odpor R =</source>
        <translation>Res. R =</translation>
    </message>
    <message>
        <source>Kondenzátor C =</source>
        <translation>Capacitor C =</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>uF</translation>
    </message>
    <message>
        <source>&amp;Popis </source>
        <translation>&amp;Help </translation>
    </message>
    <message>
        <source>&amp;Konec </source>
        <translation>&amp;Close </translation>
    </message>
</context>
<context>
    <name>Tzuvario1</name>
    <message>
        <source>Dvoupásmová výhybka prvního řádu (6dB)</source>
        <translation>Two-way first-order crossover (6dB)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Dělící frekvence :</source>
        <translation>Crossover freq.:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Výškový reproduktor :</source>
        <translation>Tweeter impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Basový reproduktor :</source>
        <translation>Woofer impedance:</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tlumivka Lx =</source>
        <translation>Inductor Lx =</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Kondenzátor Cx =</source>
        <translation>Capacitor Cx =</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>uF</translation>
    </message>
    <message>
        <source>&amp;Popis </source>
        <translation>&amp;Help </translation>
    </message>
    <message>
        <source>&amp;Konec </source>
        <translation>&amp;Close </translation>
    </message>
</context>
<context>
    <name>Tzuvario2</name>
    <message>
        <source>Třípásmová výhybka prvního řádu (6dB)</source>
        <translation>Three-way first-order crossover (6dB)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Dělící frekvence 1 :</source>
        <translation>Crossover freq. 1:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Dělící frekvence 2 :</source>
        <translation>Crossover freq. 2:</translation>
    </message>
    <message>
        <source>Výškový reproduktor :</source>
        <translation>Tweeter impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Středový reproduktor :</source>
        <translation>Midrange impedance:</translation>
    </message>
    <message>
        <source>Basový reproduktor :</source>
        <translation>Woofer impedance:</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tlumivka L1 =</source>
        <translation>Inductor L1 =</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Tlumivka L2 =</source>
        <translation>Inductor L2 =</translation>
    </message>
    <message>
        <source>Kondenzátor C1 =</source>
        <translation>Capacitor C1 =</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>uF</translation>
    </message>
    <message>
        <source>Kondenzátor C2 =</source>
        <translation>Capacitor C2 =</translation>
    </message>
    <message>
        <source>&amp;Popis </source>
        <translation>&amp;Help </translation>
    </message>
    <message>
        <source>&amp;Konec </source>
        <translation>&amp;Close </translation>
    </message>
</context>
<context>
    <name>Tzuvario3</name>
    <message>
        <source>Dvoupásmová výhybka druhého řádu (12dB)</source>
        <translation>Two-way second-order crossover (12dB)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Dělící frekvence :</source>
        <translation>Crossover freq.:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Výškový reproduktor :</source>
        <translation>Tweeter impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Basový reproduktor :</source>
        <translation>Woofer impedance:</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tlumivka L =</source>
        <translation>Inductor L =</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Tlumivka L1 =</source>
        <translation>Inductor L1 =</translation>
    </message>
    <message>
        <source>Kondenzátor C =</source>
        <translation>Capacitor C =</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>uF</translation>
    </message>
    <message>
        <source>Kondenzátor C1 =</source>
        <translation>Capacitor C1 =</translation>
    </message>
    <message>
        <source> &amp;Popis </source>
        <translation> &amp;Help </translation>
    </message>
    <message>
        <source> &amp;Konec </source>
        <translation> &amp;Close </translation>
    </message>
</context>
<context>
    <name>Tzuvario4</name>
    <message>
        <source>Třípásmová výhybka druhého řádu (12dB)</source>
        <translation>Three-way second-order crossover (12dB)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Dělící frekvence 1 :</source>
        <translation>Crossover freq. 1:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Dělící frekvence 2 :</source>
        <translation>Crossover freq. 2:</translation>
    </message>
    <message>
        <source>Výškový reproduktor :</source>
        <translation>Tweeter impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Středový reproduktor :</source>
        <translation>Midrange impedance:</translation>
    </message>
    <message>
        <source>Basový reproduktor :</source>
        <translation>Woofer impedance:</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Tlumivka L1 =</source>
        <translation>Inductor L1 =</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Tlumivka L2 =</source>
        <translation>Inductor L2 =</translation>
    </message>
    <message>
        <source>Tlumivka L1s =</source>
        <translation>Inductor L1s =</translation>
    </message>
    <message>
        <source>Tlumivka L2s =</source>
        <translation>Inductor L2s =</translation>
    </message>
    <message>
        <source>Kondenzátor C1 =</source>
        <translation>Capacitor C1 =</translation>
    </message>
    <message>
        <source>uF</source>
        <translation>uF</translation>
    </message>
    <message>
        <source>Kondenzátor C2 =</source>
        <translation>Capacitor C2 =</translation>
    </message>
    <message>
        <source>Kondenzátor C1s =</source>
        <translation>Capacitor C1s =</translation>
    </message>
    <message>
        <source>Kondenzátor C2s =</source>
        <translation>Capacitor C2s =</translation>
    </message>
    <message>
        <source>Zuvario Points 2.0</source>
        <translation>Zuvario Points 2.0</translation>
    </message>
    <message>
        <source> &amp;Popis </source>
        <translation> &amp;Help </translation>
    </message>
    <message>
        <source> &amp;Konec </source>
        <translation> &amp;Close </translation>
    </message>
</context>
<context>
    <name>Tzuvario6</name>
    <message>
        <source>Snížení citlivosti reproduktoru</source>
        <translation>Driver attenuation (L-pad)</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Požadované snížení :</source>
        <translation>Attenuation:</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Odpor reproduktoru :</source>
        <translation>Driver impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Odpor R1 =</source>
        <translation>Res. R1 =</translation>
    </message>
    <message>
        <source>Odpor R2 =</source>
        <translation>Res. R2 =</translation>
    </message>
    <message>
        <source>Zuvario Points 2.0</source>
        <translation>Zuvario Points 2.0</translation>
    </message>
    <message>
        <source> &amp;Popis </source>
        <translation> &amp;Help </translation>
    </message>
    <message>
        <source> &amp;Konec </source>
        <translation> &amp;Close </translation>
    </message>
</context>
<context>
    <name>Tzuvario8</name>
    <message>
        <source>Návrh tlumivky</source>
        <translation>Air-core coil design</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Indukčnost tlumivky :</source>
        <translation>Coil inductance:</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Impedance reproduktoru :</source>
        <translation>Driver impedance:</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Rozměr Y =</source>
        <translation>Length Y =</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Rozměr Z =</source>
        <translation>Height Z =</translation>
    </message>
    <message>
        <source>Poloměr X =</source>
        <translation>Radius X =</translation>
    </message>
    <message>
        <source>Poloměr r =</source>
        <translation>Radius r =</translation>
    </message>
    <message>
        <source>Počet závitů =</source>
        <translation>Turns =</translation>
    </message>
    <message>
        <source>ot</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Průměr drátu =</source>
        <translation>Wire dia. =</translation>
    </message>
    <message>
        <source>&amp;Popis </source>
        <translation>&amp;Help </translation>
    </message>
    <message>
        <source>&amp;Kontrola</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Konec </source>
        <translation>C&amp;lose </translation>
    </message>
</context>
<context>
    <name>Tzuvario888</name>
    <message>
        <source>Kontrola indukčnosti</source>
        <translation>Inductance check</translation>
    </message>
    <message>
        <source>Základní údaje</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Rozměr Y =</source>
        <translation>Length Y =</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Rozměr Z =</source>
        <translation>Height Z =</translation>
    </message>
    <message>
        <source>Poloměr X =</source>
        <translation>Radius X =</translation>
    </message>
    <message>
        <source>Počet závitů =</source>
        <translation>Turns =</translation>
    </message>
    <message>
        <source>ot</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Výsledná indukčnost</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>mH</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>Výsledný průměr drátu</source>
        <translation>Wire diameter</translation>
    </message>
</context>
<context>
    <name>Tzuvariop</name>
    <message>
        <source>Zuvario Points 1.1</source>
        <translation>Zuvario Points 1.1</translation>
    </message>
    <message>
        <source>Dvoupásmová 6dB</source>
        <translation>Two-way 6dB</translation>
    </message>
    <message>
        <source>Třípásmová 6dB</source>
        <translation>Three-way 6dB</translation>
    </message>
    <message>
        <source>Dvoupásmová 12dB</source>
        <translation>Two-way 12dB</translation>
    </message>
    <message>
        <source>Třípásmová 12dB</source>
        <translation>Three-way 12dB</translation>
    </message>
    <message>
        <source>Dvoupásmová 18db</source>
        <translation>Two-way 18dB</translation>
    </message>
    <message>
        <source>Kompenzace indukčnosti</source>
        <translation>Impedance compensation</translation>
    </message>
    <message>
        <source>Snížení citlivosti</source>
        <translation>L-pad attenuator</translation>
    </message>
    <message>
        <source>Návr tlumivky</source>
        <translation>Air-core coil design</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;O programu</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>zp::Application</name>
    <message>
        <source>Návrh „%1“ už neexistuje; byl odebrán ze seznamu nedávných návrhů.</source>
        <translation>The design “%1” no longer exists; it has been removed from the recent designs.</translation>
    </message>
</context>
<context>
    <name>zp::CalculatorWindow</name>
    <message>
        <source>Výsledky se liší od uložených v souboru: program mezitím mohl opravit některé pravidlo.</source>
        <translation>The results differ from those saved in the file: the program may have corrected a rule since.</translation>
    </message>
    <message>
        <source>Návrhový list – %1</source>
        <translation>Design sheet – %1</translation>
    </message>
    <message>
        <source>Návrhový list…	F5</source>
        <translation>Design sheet…	F5</translation>
    </message>
    <message>
        <source>Kopírovat hodnoty	F6</source>
        <translation>Copy values	F6</translation>
    </message>
    <message>
        <source>Uložit návrh…	F2</source>
        <translation>Save design…	F2</translation>
    </message>
    <message>
        <source>Otevřít návrh…	F3</source>
        <translation>Open design…	F3</translation>
    </message>
</context>
<context>
    <name>zp::HelpViewer</name>
    <message>
        <source>Nápověda – Zuvario Points</source>
        <translation>Help – Zuvario Points</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vpřed</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Obsah</source>
        <translation>Contents</translation>
    </message>
</context>
<context>
    <name>zp::Platform</name>
    <message>
        <source>Návrh Zuvario Points (*.zuv);;Všechny soubory (*)</source>
        <translation>Zuvario Points design (*.zuv);;All files (*)</translation>
    </message>
    <message>
        <source>Uložit jako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Uložit návrh</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Otevřít návrh</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Impedance reproduktoru</source>
        <translation>Driver impedance</translation>
    </message>
    <message>
        <source>Kmitočtová charakteristika reproduktoru</source>
        <translation>Driver frequency response</translation>
    </message>
    <message>
        <source>Impedance (*.zma);;Všechny soubory (*)</source>
        <translation>Impedance (*.zma);;All files (*)</translation>
    </message>
    <message>
        <source>Kmitočtová charakteristika (*.frd);;Všechny soubory (*)</source>
        <translation>Frequency response (*.frd);;All files (*)</translation>
    </message>
</context>
<context>
    <name>zp::Tzuvariop</name>
    <message>
        <source>Otevřít návrh…	F3</source>
        <translation>Open design…	F3</translation>
    </message>
    <message>
        <source>Nedávné návrhy</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source> © 1997 Vývojový tým Zuvario Points</source>
        <translation> © 1997 The Zuvario Points team</translation>
    </message>
</context>
</TS>
