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
    <name>zp::DesignSheet</name>
    <message>
        <source>Hodnoty pod ukazatelem myši se zobrazí zde.</source>
        <translation>Values under the mouse pointer are shown here.</translation>
    </message>
    <message>
        <source>Hledám nejlepší kombinaci hodnot…</source>
        <translation>Searching for the best combination of values…</translation>
    </message>
    <message>
        <source>Tolerance cívek [%]</source>
        <translation>Coil tolerance [%]</translation>
    </message>
    <message>
        <source>Tolerance kondenzátorů [%]</source>
        <translation>Capacitor tolerance [%]</translation>
    </message>
    <message>
        <source>Tolerance odporů [%]</source>
        <translation>Resistor tolerance [%]</translation>
    </message>
    <message>
        <source>nejlepší (přesné hodnoty)</source>
        <translation>best (exact values)</translation>
    </message>
    <message>
        <source>nejlepší řady %1</source>
        <translation>best of %1</translation>
    </message>
    <message>
        <source>Návrhový list – %1</source>
        <translation>Design sheet – %1</translation>
    </message>
    <message>
        <source>Součástky</source>
        <translation>Parts to buy</translation>
    </message>
    <message>
        <source>Sady hodnot</source>
        <translation>Sets of values</translation>
    </message>
    <message>
        <source>S&amp;oučástky</source>
        <translation>Parts to b&amp;uy</translation>
    </message>
    <message>
        <source>Zatížení součástek</source>
        <translation>Part ratings</translation>
    </message>
    <message>
        <source>Výkon do reproduktorů</source>
        <translation>Power into the drivers</translation>
    </message>
    <message>
        <source>Z&amp;atížení</source>
        <translation>Rat&amp;ings</translation>
    </message>
    <message>
        <source>Seznam součástek</source>
        <translation>Parts list</translation>
    </message>
    <message>
        <source>&amp;Seznam součástek</source>
        <translation>Parts &amp;list</translation>
    </message>
    <message>
        <source>Odchylky a fáze sad</source>
        <translation>Deviations and phase of the sets</translation>
    </message>
    <message>
        <source>Odchylky a &amp;fáze</source>
        <translation>Deviations and p&amp;hase</translation>
    </message>
    <message>
        <source>Drát cívky</source>
        <translation>Coil wire</translation>
    </message>
    <message>
        <source>Normalizované dráty</source>
        <translation>Standard wires</translation>
    </message>
    <message>
        <source>Graf kmitočtové charakteristiky</source>
        <translation>Frequency response plot</translation>
    </message>
    <message>
        <source>Graf fáze</source>
        <translation>Phase plot</translation>
    </message>
    <message>
        <source>Graf impedance pro zesilovač</source>
        <translation>Impedance seen by the amplifier plot</translation>
    </message>
    <message>
        <source>Re&amp;produktory</source>
        <translation>Dri&amp;vers</translation>
    </message>
    <message>
        <source>&amp;Vinutí:</source>
        <translation>Wi&amp;nding:</translation>
    </message>
    <message>
        <source>ideální cívky</source>
        <translation>ideal coils</translation>
    </message>
    <message>
        <source>navinuté podle návrhu</source>
        <translation>wound as designed</translation>
    </message>
    <message>
        <source>drát zadaný ručně</source>
        <translation>wire typed in</translation>
    </message>
    <message>
        <source>Cívky</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>&amp;Cívky</source>
        <translation>C&amp;oils</translation>
    </message>
    <message>
        <source>Průměr drátu „%1“: musí být číslo od %2 do %3 mm (s desetinnou tečkou); počítá se s dosavadním drátem.</source>
        <translation>Wire diameter “%1”: must be a number from %2 to %3 mm (with a decimal point); the wire so far is used.</translation>
    </message>
    <message>
        <source>Řada &amp;hodnot:</source>
        <translation>&amp;Series:</translation>
    </message>
    <message>
        <source>Přesné hodnoty</source>
        <translation>Exact values</translation>
    </message>
    <message>
        <source>&amp;Křivky:</source>
        <translation>&amp;Curves:</translation>
    </message>
    <message>
        <source>vypočtené</source>
        <translation>calculated</translation>
    </message>
    <message>
        <source>opravené</source>
        <translation>corrected</translation>
    </message>
    <message>
        <source>&amp;Zesilovač [W]:</source>
        <translation>&amp;Amplifier [W]:</translation>
    </message>
    <message>
        <source>Zesilovač [W]</source>
        <translation>Amplifier [W]</translation>
    </message>
    <message>
        <source>Tol&amp;erance [%]:</source>
        <translation>Tol&amp;erance [%]:</translation>
    </message>
    <message>
        <source>Cílová úroveň [dB]:</source>
        <translation>Target level [dB]:</translation>
    </message>
    <message>
        <source>Cílová úroveň [dB]</source>
        <translation>Target level [dB]</translation>
    </message>
    <message>
        <source>samočinně</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>&amp;Tisk…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Uložit jako PDF…</source>
        <translation>Save as PD&amp;F…</translation>
    </message>
    <message>
        <source>výkon zesilovače musí být větší než 0 a nejvýše %1 W; počítá se s %2 W</source>
        <translation>the amplifier power must be more than 0 and at most %1 W; %2 W is used</translation>
    </message>
    <message>
        <source>tolerance musí být nejméně 0 a menší než 100 %; počítá se s %1 %</source>
        <translation>the tolerance must be at least 0 and less than 100 %; %1 % is used</translation>
    </message>
    <message>
        <source>cílová úroveň musí být od %1 do %2 dB, nebo prázdná (samočinně)</source>
        <translation>the target level must be from %1 to %2 dB, or empty (automatic)</translation>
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
        <source>Návrhový list nelze vytisknout: tiskárna nepřijala tisk.</source>
        <translation>The design sheet cannot be printed: the printer did not accept the job.</translation>
    </message>
    <message>
        <source>Návrhový list se nevytiskl: tiskárna ohlásila chybu.</source>
        <translation>The design sheet was not printed: the printer reported an error.</translation>
    </message>
</context>
<context>
    <name>zp::DriverPanel</name>
    <message>
        <source>nominální</source>
        <translation>nominal</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>měření</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>Impedance (.zma)…</source>
        <translation>Impedance (.zma)…</translation>
    </message>
    <message>
        <source>%1: zvolit soubor impedance</source>
        <translation>%1: choose impedance file</translation>
    </message>
    <message>
        <source>%1: soubor impedance</source>
        <translation>%1: impedance file</translation>
    </message>
    <message>
        <source>%1: odebrat soubor impedance</source>
        <translation>%1: remove impedance file</translation>
    </message>
    <message>
        <source>Odezva (.frd)…</source>
        <translation>Response (.frd)…</translation>
    </message>
    <message>
        <source>%1: zvolit soubor odezvy</source>
        <translation>%1: choose response file</translation>
    </message>
    <message>
        <source>%1: soubor odezvy</source>
        <translation>%1: response file</translation>
    </message>
    <message>
        <source>%1: odebrat soubor odezvy</source>
        <translation>%1: remove response file</translation>
    </message>
    <message>
        <source>žádný soubor</source>
        <translation>no file</translation>
    </message>
    <message>
        <source>útlum samočinně</source>
        <translation>L-pad automatic</translation>
    </message>
    <message>
        <source>útlum zapnout</source>
        <translation>L-pad on</translation>
    </message>
    <message>
        <source>útlum vypnout</source>
        <translation>L-pad off</translation>
    </message>
    <message>
        <source>Reproduktory</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>%1: druh reproduktoru</source>
        <translation>%1: driver type</translation>
    </message>
    <message>
        <source>odpor zapsaný v kalkulačce</source>
        <translation>resistance entered in the calculator</translation>
    </message>
    <message>
        <source>%1: útlumový článek</source>
        <translation>%1: L-pad</translation>
    </message>
    <message>
        <source>%1: Pe [W], jmenovitý výkon reproduktoru</source>
        <translation>%1: Pe [W], rated power of the driver</translation>
    </message>
    <message>
        <source>citlivost v dB při 2.83 V / 1 m</source>
        <translation>sensitivity in dB at 2.83 V / 1 m</translation>
    </message>
    <message>
        <source>%1: kompenzace impedance</source>
        <translation>%1: Zobel network</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>společná časová reference</source>
        <translation>common time reference</translation>
    </message>
    <message>
        <source>%1: fáze .frd měřena se společnou časovou referencí (hloubka je v ní)</source>
        <translation>%1: .frd phase measured with a common time reference (the depth is in it)</translation>
    </message>
    <message>
        <source>nekonečná ozvučnice</source>
        <translation>infinite baffle</translation>
    </message>
    <message>
        <source>%1: .frd měřena na nekonečné ozvučnici (působí na ni hrana ozvučnice)</source>
        <translation>%1: .frd measured on an infinite baffle (the baffle edge acts on it)</translation>
    </message>
    <message>
        <source>Kompenzace (s .zma)</source>
        <translation>Zobel (from .zma)</translation>
    </message>
    <message>
        <source>%1: kompenzace impedance měření</source>
        <translation>%1: Zobel network for the measurement</translation>
    </message>
    <message>
        <source>Hloubka [mm]:</source>
        <translation>Depth [mm]:</translation>
    </message>
    <message>
        <source>%1: hloubka akustického středu za ozvučnicí [mm]</source>
        <translation>%1: depth of the acoustic centre behind the baffle [mm]</translation>
    </message>
    <message>
        <source>ze sklonu nadbytečné fáze .frd (změřená fáze minus minimální fáze její amplitudy) v propustném pásmu</source>
        <translation>from the slope of the .frd&apos;s excess phase (measured phase minus the minimum phase of its magnitude) in the passband</translation>
    </message>
    <message>
        <source>odhad %1 mm</source>
        <translation>estimate %1 mm</translation>
    </message>
    <message>
        <source>Použít odhad</source>
        <translation>Use estimate</translation>
    </message>
    <message>
        <source>%1: použít odhad hloubky</source>
        <translation>%1: use the depth estimate</translation>
    </message>
    <message>
        <source>Polarita:</source>
        <translation>Polarity:</translation>
    </message>
    <message>
        <source>%1: polarita</source>
        <translation>%1: polarity</translation>
    </message>
    <message>
        <source>+ (kalkulačka)</source>
        <translation>+ (calculator)</translation>
    </message>
    <message>
        <source>− (obráceně)</source>
        <translation>− (reversed)</translation>
    </message>
    <message>
        <source>poloha x, y [mm]:</source>
        <translation>position x, y [mm]:</translation>
    </message>
    <message>
        <source>na ozvučnici, od jejího středu: x doprava, y nahoru</source>
        <translation>on the baffle, from its centre: x to the right, y up</translation>
    </message>
    <message>
        <source>%1: poloha x na ozvučnici od jejího středu [mm]</source>
        <translation>%1: position x on the baffle from its centre [mm]</translation>
    </message>
    <message>
        <source>%1: poloha y na ozvučnici od jejího středu [mm]</source>
        <translation>%1: position y on the baffle from its centre [mm]</translation>
    </message>
    <message>
        <source>Ozvuč&amp;nice:</source>
        <translation>&amp;Baffle:</translation>
    </message>
    <message>
        <source>ozvučnice: hrana ozvučnice působí na reproduktory do poloprostoru</source>
        <translation>baffle: the baffle edge acts on the drivers radiating into half space</translation>
    </message>
    <message>
        <source>šířka [mm]</source>
        <translation>width [mm]</translation>
    </message>
    <message>
        <source>ozvučnice: šířka [mm]</source>
        <translation>baffle: width [mm]</translation>
    </message>
    <message>
        <source>výška [mm]</source>
        <translation>height [mm]</translation>
    </message>
    <message>
        <source>ozvučnice: výška [mm]</source>
        <translation>baffle: height [mm]</translation>
    </message>
    <message>
        <source>Basy</source>
        <translation>Woofer</translation>
    </message>
    <message>
        <source>Středy</source>
        <translation>Midrange</translation>
    </message>
    <message>
        <source>Výšky</source>
        <translation>Tweeter</translation>
    </message>
    <message>
        <source>Reproduktor</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>odhad –</source>
        <translation>estimate –</translation>
    </message>
    <message>
        <source>%1: odhad hloubky z fáze .frd</source>
        <translation>%1: depth estimate from the .frd phase</translation>
    </message>
    <message>
        <source>„+“: jak zapojuje kalkulačka (tento reproduktor obráceně), „−“: obráceně proti tomu</source>
        <translation>“+”: as the calculator connects it (this driver reversed), “−”: reversed from that</translation>
    </message>
    <message>
        <source>„+“: jak zapojuje kalkulačka, „−“: obráceně proti tomu</source>
        <translation>“+”: as the calculator connects it, “−”: reversed from that</translation>
    </message>
    <message>
        <source>: nelze použít (viz poznámky)</source>
        <translation>: cannot be used (see the notes)</translation>
    </message>
    <message>
        <source>Kompenzace R = %1 Ohm, C = %2 µF</source>
        <translation>Zobel R = %1 Ohm, C = %2 µF</translation>
    </message>
    <message>
        <source>Kompenzace (s Le)</source>
        <translation>Zobel (from Le)</translation>
    </message>
    <message>
        <source>„%1“ není číslo: číslice, desetinná tečka „.“ a znaménko „−“</source>
        <translation>“%1” is not a number: digits, a decimal point “.” and the sign “−”</translation>
    </message>
    <message>
        <source>zadejte rozměr ozvučnice</source>
        <translation>enter the baffle&apos;s size</translation>
    </message>
    <message>
        <source>%1: poloha reproduktoru leží mimo ozvučnici</source>
        <translation>%1: the driver&apos;s position lies outside the baffle</translation>
    </message>
    <message>
        <source>poloha musí ležet uvnitř ozvučnice (%1 do ±%2 mm od jejího středu)</source>
        <translation>the position must lie inside the baffle (%1 within ±%2 mm of its centre)</translation>
    </message>
    <message>
        <source>Pe „%1“ není kladné číslo ve W (číslice a desetinná tečka „.“); %2</source>
        <translation>Pe “%1” is not a positive number in W (digits and a decimal point “.”); %2</translation>
    </message>
    <message>
        <source>počítá se s Pe %1 W</source>
        <translation>Pe %1 W is used</translation>
    </message>
    <message>
        <source>počítá se bez Pe</source>
        <translation>no Pe is used</translation>
    </message>
    <message>
        <source>„%1“ není číslo: číslice a desetinná tečka „.“</source>
        <translation>“%1” is not a number: digits and a decimal point “.”</translation>
    </message>
    <message>
        <source>; počítá se s nominální zátěží</source>
        <translation>; the nominal load is used</translation>
    </message>
    <message>
        <source>fs, Qms a Qes platí jen spolu</source>
        <translation>fs, Qms and Qes count only together</translation>
    </message>
    <message>
        <source>R2 a L2 platí jen spolu</source>
        <translation>R2 and L2 count only together</translation>
    </message>
</context>
<context>
    <name>zp::HelpDesk</name>
    <message>
        <source>%1
Nápověda není k dispozici, program pracuje dál.</source>
        <translation>%1
The help is not available; the program carries on.</translation>
    </message>
</context>
<context>
    <name>zp::HelpDocument</name>
    <message>
        <source>Soubor nápovědy %1 (%2)</source>
        <translation>Help file %1 (%2)</translation>
    </message>
    <message>
        <source>%1 chybí.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor.</source>
        <translation>%1 is not a regular file.</translation>
    </message>
    <message>
        <source>%1 je příliš velký (%2 B, nejvýše 1 MB).</source>
        <translation>%1 is too large (%2 B, at most 1 MB).</translation>
    </message>
    <message>
        <source>%1 nelze číst.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1 není v kódování UTF-8.</source>
        <translation>%1 is not in UTF-8 encoding.</translation>
    </message>
    <message>
        <source>%1 je poškozený.</source>
        <translation>%1 is damaged.</translation>
    </message>
    <message>
        <source>%1 neobsahuje žádné téma nápovědy.</source>
        <translation>%1 holds no help topic.</translation>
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
    <message>
        <source>Téma nápovědy č. %1 v souboru nápovědy není.</source>
        <translation>Help topic %1 is not in the help file.</translation>
    </message>
</context>
<context>
    <name>zp::Phrase</name>
    <message>
        <source>Basy</source>
        <translation>Woofer</translation>
    </message>
    <message>
        <source>Středy</source>
        <translation>Midrange</translation>
    </message>
    <message>
        <source>Výšky</source>
        <translation>Tweeter</translation>
    </message>
    <message>
        <source>je větší než 16 MiB</source>
        <translation>is larger than 16 MiB</translation>
    </message>
    <message>
        <source>se nekříží</source>
        <translation>do not cross</translation>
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
