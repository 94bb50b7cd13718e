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
    <name>zp::Batch</name>
    <message>
        <source>Použití:
  zuvario                       spustí program s hlavním oknem
  zuvario NÁVRH.zuv             otevře uložený návrh v jeho okně
  zuvario --sheet OKNO POLE=TEXT… [REPRODUKTOR…] [--power W] [--coils C] [--tolerance …] --pdf SOUBOR [--design NÁVRH.zuv]
                                vyplní pole okna, jako by do nich byl text vložen, a uloží
                                návrhový list jako PDF (jedna strana A4), s --design i soubor
                                návrhu (jako „Uložit návrh…“); bez okna a bez displeje;
                                stačí i jen --design; list uvádí i součástky k nákupu:
                                návrh opravený k cíli a nejlepší kombinaci hodnot řady,
                                s odchylkou od cíle a dělicími frekvencemi každé sady
  zuvario --sheet OKNO POLE=TEXT… --csv SOUBOR.csv
                                uloží seznam součástek pro pár reproduktorů jako CSV
                                (UTF-8, čárky, desetinná tečka, jednotky v záhlaví nebo ve
                                sloupci „Jednotka“); lze spolu s --pdf, --design a --power
  zuvario --sheet NÁVRH.zuv --pdf SOUBOR
                                návrhový list uloženého návrhu (jeho pole, řada hodnot
                                a reproduktory)
  zuvario --help                vypíše tento popis
  zuvario --lang cs|en …        s kterýmkoli z příkazů výše: jazyk programu pro tento běh
                                (čeština, angličtina) místo zvoleného v nabídce hlavního
                                okna a jazyka prostředí
</source>
        <translation>Usage:
  zuvario                   starts the program with its main window
  zuvario DESIGN.zuv        opens a saved design in its window
  zuvario --sheet WINDOW FIELD=TEXT… [DRIVER…] [--power W] [--coils C]
          [--tolerance …] --pdf FILE [--design DESIGN.zuv]
                            fills in the window&apos;s fields as if the text had
                            been pasted into them and saves the design sheet
                            as PDF (one A4 page), with --design also the
                            design file (as “Save design…” does); no window
                            and no display; --design alone will do too; the
                            sheet also lists the parts to buy: the design
                            corrected to the target and the best combination
                            of series values, with each set&apos;s deviation from
                            target and crossover frequencies
  zuvario --sheet WINDOW FIELD=TEXT… --csv FILE.csv
                            saves the parts list for a pair of speakers as
                            CSV (UTF-8, commas, decimal point, units in the
                            header or in a column of their own); goes with
                            --pdf, --design and --power as well
  zuvario --sheet DESIGN.zuv --pdf FILE
                            the design sheet of a saved design (its fields,
                            series of values and drivers)
  zuvario --help            prints this text
  zuvario --lang cs|en …    with any command above: the program&apos;s language
                            for this run (Czech, English) instead of the one
                            chosen in the main window&apos;s menu and the
                            session&apos;s
</translation>
    </message>
    <message>
        <source>Každé pole okna se zadá právě jednou, textem, který by šlo do pole napsat: číslice
a desetinná tečka „.“, nejvýše tolik znaků, kolik pole pojme.
</source>
        <translation>Each field of the window is given exactly once, with a text that could be
typed into it: digits and the decimal point “.”, no more characters than
the field holds.
</translation>
    </message>
    <message>
        <source>  --power W                     výkon zesilovače [W], pro který list určí zatížení
                                součástek a výkon do reproduktorů: číslo větší než 0,
                                nejvýše 10000; bez něj 100 W, u uloženého návrhu jeho vlastní
  --coils ideal|wound|DRÁT,DRÁT…
                                cívky výhybky: ideální (bez odporu), navinuté podle návrhu
                                (výchozí; u uloženého návrhu jeho volba), nebo z drátu
                                o zadaném průměru [mm] pro každou cívku v pořadí obvodu
                                (0 = podle návrhu)
  --tolerance L=2,C=5,R=5       tolerance cívek, kondenzátorů a odporů [%] (kterékoli z nich,
                                v libovolném pořadí; od 0 do méně než 100), pro které list
                                spočte pásmo kolem křivek a párovou shodu z 1000 sestav;
                                bez ní 2, 5 a 5 %, u uloženého návrhu jeho vlastní
  --level DB                    cílová úroveň pásem [dB SPL] pro součástky k nákupu: číslo
                                od 50 do 130; bez ní nejnižší z úrovní pásem
  --pad PÁSMO[:off]             útlumový článek (L-článek) pásma zapnout, s :off vypnout;
                                bez něj se zapne sám u pásma o 1 dB a více hlasitějšího
  --zobel PÁSMO                 kompenzace impedance (R a C přes reproduktor) pásma;
                                potřebuje model s Le nebo soubor .zma
</source>
        <translation>  --power W                 the amplifier&apos;s power [W] for which the sheet
                            rates the parts and the power into the drivers:
                            a number above 0, at most 10000; without it
                            100 W, for a saved design its own
  --coils ideal|wound|WIRE,WIRE…
                            the crossover&apos;s coils: ideal (no resistance),
                            wound as designed (the default; for a saved
                            design its choice), or of wire of the diameter
                            given [mm] for each coil in the circuit&apos;s order
                            (0 = as designed)
  --tolerance L=2,C=5,R=5   tolerance of the coils, capacitors and resistors
                            [%] (any of them, in any order; from 0 to less
                            than 100) for which the sheet works out the band
                            around the curves and the pair match from 1000
                            builds; without it 2, 5 and 5 %, for a saved
                            design its own
  --level DB                the bands&apos; target level [dB SPL] for the parts
                            to buy: a number from 50 to 130; without it the
                            lowest of the bands&apos; levels
  --pad BAND[:off]          switches the band&apos;s L-pad on, with :off off;
                            without it the L-pad comes on by itself for a
                            band 1 dB or more louder than the others
  --zobel BAND              the band&apos;s Zobel network (R and C across the
                            driver); needs a model with Le or a .zma file
</translation>
    </message>
    <message>
        <source>Reproduktory: bez nich list počítá s nominální zátěží (odporem zadaným v okně); každé
pásmo se zadá nejvýše jednou, modelem, nebo měřením (--zma, --frd nebo obojí):
  --model PÁSMO:Re=6.4[,Le=0.8,fs=38,Qms=3.2,Qes=0.42,R2=3.5,L2=1.2,dB=87]
                                model reproduktoru: Re odpor kmitací cívky [Ohm] (povinný,
                                viz rozsahy), Le její indukčnost [mH], fs rezonance [Hz],
                                Qms a Qes činitele jakosti (jen všechny tři spolu), R2 [Ohm]
                                a L2 [mH] modelu LR-2 (jen spolu), dB citlivost
                                (2.83 V / 1 m); --model vysky:Re=8 je prostý odpor 8 Ohm;
                                rozsahy: Re 0.01 až 1000, Le a L2 0 až 1000, R2 0 až 1000,
                                fs 1 až 100000, Qms a Qes 0.01 až 1000, dB 50 až 130
  --zma PÁSMO:SOUBOR            změřená impedance (.zma)
  --frd PÁSMO:SOUBOR            změřená odezva (.frd)
PÁSMO je basy, stredy nebo vysky, u snížení citlivosti (Tzuvario6) a kompenzace
indukčnosti (TZuvario7) reproduktor; tlumivky reproduktory nemají. Názvy údajů přesně
takto (velká a malá písmena), čísla jen číslicemi a desetinnou tečkou „.“. Soubor měření
musí být obyčejný soubor do 16 MiB, který program umí přečíst.
</source>
        <translation>Drivers: without them the sheet works with the nominal load (the resistance
typed in the window); each band is given at most once, by a model or by
measurements (--zma, --frd or both):
  --model BAND:Re=6.4[,Le=0.8,fs=38,Qms=3.2,Qes=0.42,R2=3.5,L2=1.2,dB=87]
                            the driver&apos;s model: Re voice-coil resistance
                            [Ohm] (required, see the ranges), Le its
                            inductance [mH], fs resonance [Hz], Qms and Qes
                            quality factors (all three together only), R2
                            [Ohm] and L2 [mH] of the LR-2 model (together
                            only), dB sensitivity (2.83 V / 1 m);
                            --model vysky:Re=8 is a plain 8 Ohm resistance;
                            ranges: Re 0.01 to 1000, Le and L2 0 to 1000,
                            R2 0 to 1000, fs 1 to 100000, Qms and Qes 0.01
                            to 1000, dB 50 to 130
  --zma BAND:FILE           measured impedance (.zma)
  --frd BAND:FILE           measured response (.frd)
BAND is basy, stredy or vysky (woofer, midrange, tweeter); for the driver
attenuation (Tzuvario6) and the impedance compensation (TZuvario7) it is
reproduktor; the coil calculators have no drivers. Parameter names exactly
as written (upper and lower case), numbers in digits and a decimal point
“.” only. A measurement file must be a regular file of up to 16 MiB that
the program can read.
</translation>
    </message>
    <message>
        <source>Kde reproduktory stojí (každé nejvýše jednou za pásmo, i přes uložený návrh):
  --depth PÁSMO:MM              hloubka akustického středu za ozvučnicí [mm], −1000 až 1000
                                (zpoždění hloubka/343 m/s); záporná: před ozvučnicí
  --polarity PÁSMO:+|-          + jak zapojuje kalkulačka, - obráceně
  --baffle ŠÍŘKA,VÝŠKA          ozvučnice [mm], 10 až 10000: ohyb vlny na její hraně
  --position PÁSMO:X,Y          poloha reproduktoru na ozvučnici [mm] od jejího středu
                                (x doprava, y nahoru), jen s ozvučnicí a uvnitř ní
</source>
        <translation>Where the drivers stand (each at most once per band, also over a saved
design):
  --depth BAND:MM           acoustic-centre depth behind the baffle [mm],
                            −1000 to 1000 (delay depth/343 m/s); negative:
                            in front of the baffle
  --polarity BAND:+|-       + as the calculator connects it, - reversed
  --baffle WIDTH,HEIGHT     the baffle [mm], 10 to 10000: edge diffraction
  --position BAND:X,Y       the driver&apos;s position on the baffle [mm] from
                            its centre (x to the right, y up), only with a
                            baffle and inside it
</translation>
    </message>
    <message>
        <source>Návratový kód: 0 hotovo; 2 chyba v argumentech, soubor měření nelze přečíst, zadání bez
výsledku, chyba výpočtu nebo soubor nelze uložit (jeden řádek na standardní chybový výstup;
soubor pak nevznikne).
</source>
        <translation>Exit status: 0 done; 2 a wrong argument, a measurement file that cannot be
read, inputs without a result, a calculation error or a file that cannot be
saved (one line on standard error; the file is then not written).
</translation>
    </message>
    <message>
        <source>Okna a jejich pole:
</source>
        <translation>Windows and their fields:
</translation>
    </message>
    <message>
        <source>Příklad:
  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --pdf vyhybka.pdf

  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --design vyhybka.zuv

  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --model basy:Re=6.4,Le=0.8 \
          --model vysky:Re=8 --pdf vyhybka.pdf

  zuvario --sheet Tzuvario4 fd1=500 fd2=3000 rv=8 rs=8 rh=8 \
          --zma basy:basy.zma --frd basy:basy.frd --frd stredy:stredy.frd \
          --zma vysky:vysky.zma --frd vysky:vysky.frd --pdf vyhybka.pdf
  (ukázkové reproduktory programu: po instalaci ve složce /usr/share/zuvario-points/drivers,
  ve zdrojích programu v resources/drivers)
</source>
        <translation>Examples:
  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --pdf crossover.pdf

  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --design crossover.zuv

  zuvario --sheet Tzuvario1 fd=3000 rv=8 rh=8 --model basy:Re=6.4,Le=0.8 \
          --model vysky:Re=8 --pdf crossover.pdf

  zuvario --sheet Tzuvario4 fd1=500 fd2=3000 rv=8 rs=8 rh=8 \
          --zma basy:basy.zma --frd basy:basy.frd --frd stredy:stredy.frd \
          --zma vysky:vysky.zma --frd vysky:vysky.frd --pdf crossover.pdf
  (the program&apos;s example drivers: once installed in the folder
  /usr/share/zuvario-points/drivers, in the program&apos;s sources in
  resources/drivers)
</translation>
    </message>
    <message>
        <source>V programu otevře návrhový list klávesa F5 v kalkulačce; list má tlačítka „Tisk…“
a „Uložit jako PDF…“. Klávesa F2 uloží návrh, F3 otevře uložený návrh.
</source>
        <translation>In the program F5 in a calculator opens the design sheet; the sheet has the
buttons “Print…” and “Save as PDF…”. F2 saves the design, F3 opens a saved
design.
</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>soubor %1 se neuložil</source>
        <translation>file %1 was not saved</translation>
    </message>
    <message>
        <source>soubory %1 a %2 se neuložily</source>
        <translation>files %1 and %2 were not saved</translation>
    </message>
    <message>
        <source>výpočet zastavila chyba „%1“; %2</source>
        <translation>the calculation stopped with the error “%1”; %2</translation>
    </message>
    <message>
        <source>zadání nedává výsledek (výsledky kalkulátoru jsou prázdné, viz nápověda); %1</source>
        <translation>the inputs give no result (the calculator&apos;s results are empty, see the help); %1</translation>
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
    <name>zp::CommandLine</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>nemá žádné reproduktory</source>
        <translation>it has no drivers</translation>
    </message>
    <message>
        <source>má %1</source>
        <translation>it has %1</translation>
    </message>
    <message>
        <source>„%1“ není číslo zapsané číslicemi a desetinnou tečkou „.“</source>
        <translation>“%1” is not a number written in digits and a decimal point “.”</translation>
    </message>
    <message>
        <source>; je v něm znak %1</source>
        <translation>; it holds the character %1</translation>
    </message>
    <message>
        <source>„%1“ je příliš velké číslo</source>
        <translation>“%1” is too large a number</translation>
    </message>
    <message>
        <source> (zadejte ideal, wound nebo průměry drátů v mm oddělené čárkou)</source>
        <translation> (give ideal, wound or wire diameters in mm separated by commas)</translation>
    </message>
    <message>
        <source>--coils %1: průměr drátu „%2“ musí být od %3 do %4 mm (0 = podle návrhu)</source>
        <translation>--coils %1: wire diameter “%2” must be from %3 to %4 mm (0 = as designed)</translation>
    </message>
    <message>
        <source>prázdný údaj (údaje se oddělují jednou čárkou: Re=6.4,Le=0.8)</source>
        <translation>empty parameter (parameters are separated by a single comma: Re=6.4,Le=0.8)</translation>
    </message>
    <message>
        <source>„%1“ není údaj: údaje odděluje čárka, desetinná tečka je „.“ (Re=6.4,Le=0.8)</source>
        <translation>“%1” is not a parameter: a comma separates parameters, the decimal point is “.” (Re=6.4,Le=0.8)</translation>
    </message>
    <message>
        <source>neznámý údaj „%1“ (zná Re, Le, fs, Qms, Qes, R2, L2 a dB)</source>
        <translation>unknown parameter “%1” (known: Re, Le, fs, Qms, Qes, R2, L2 and dB)</translation>
    </message>
    <message>
        <source>údaj „%1“ je zadán dvakrát</source>
        <translation>parameter “%1” is given twice</translation>
    </message>
    <message>
        <source>u údaje „%1“ chybí hodnota (%1=číslo)</source>
        <translation>parameter “%1” has no value (%1=number)</translation>
    </message>
    <message>
        <source>chybí Re (odpor kmitací cívky v Ohm)</source>
        <translation>Re is missing (the voice-coil resistance in Ohm)</translation>
    </message>
    <message>
        <source>--tolerance: prázdný údaj (údaje se oddělují jednou čárkou: L=2,C=5,R=5)</source>
        <translation>--tolerance: empty item (items are separated by a single comma: L=2,C=5,R=5)</translation>
    </message>
    <message>
        <source>--tolerance: neznámá součástka „%1“ (zná L, C a R)</source>
        <translation>--tolerance: unknown part “%1” (known: L, C and R)</translation>
    </message>
    <message>
        <source>--tolerance: tolerance „%1“ je zadána dvakrát</source>
        <translation>--tolerance: tolerance “%1” is given twice</translation>
    </message>
    <message>
        <source>--tolerance: u „%1“ chybí hodnota (%1=procenta)</source>
        <translation>--tolerance: “%1” has no value (%1=per cent)</translation>
    </message>
    <message>
        <source>--tolerance %1: tolerance musí být nejméně 0 a menší než 100 %</source>
        <translation>--tolerance %1: a tolerance must be at least 0 and less than 100 %</translation>
    </message>
    <message>
        <source>reproduktor „%1“: %2</source>
        <translation>driver “%1”: %2</translation>
    </message>
    <message>
        <source>PÁSMO:Re=…</source>
        <translation>BAND:Re=…</translation>
    </message>
    <message>
        <source>PÁSMO:SOUBOR</source>
        <translation>BAND:FILE</translation>
    </message>
    <message>
        <source>%1 „%2“ nemá tvar %3</source>
        <translation>%1 “%2” is not of the form %3</translation>
    </message>
    <message>
        <source>%1: neznámé pásmo „%2“ (zná %3)</source>
        <translation>%1: unknown band “%2” (the bands are %3)</translation>
    </message>
    <message>
        <source>okno „%1“ nemá pásmo „%2“ (%3)</source>
        <translation>window “%1” has no band “%2” (%3)</translation>
    </message>
    <message>
        <source>reproduktor pásma „%1“ je zadán dvakrát (%2 a %3)</source>
        <translation>the driver of band “%1” is given twice (%2 and %3)</translation>
    </message>
    <message>
        <source>%1 %2: chybí soubor (%1 %3)</source>
        <translation>%1 %2: the file is missing (%1 %3)</translation>
    </message>
    <message>
        <source>„%1“ není číslo zapsané číslicemi, desetinnou tečkou „.“ a znaménkem „-“</source>
        <translation>“%1” is not a number written in digits, a decimal point “.” and the sign “-”</translation>
    </message>
    <message>
        <source>„%1“ nejsou dvě čísla oddělená čárkou</source>
        <translation>“%1” is not two numbers separated by a comma</translation>
    </message>
    <message>
        <source>PÁSMO:MM</source>
        <translation>BAND:MM</translation>
    </message>
    <message>
        <source>PÁSMO:+|-</source>
        <translation>BAND:+|-</translation>
    </message>
    <message>
        <source>PÁSMO:X,Y</source>
        <translation>BAND:X,Y</translation>
    </message>
    <message>
        <source>%1 pro pásmo „%2“ je zadáno dvakrát</source>
        <translation>%1 for band “%2” is given twice</translation>
    </message>
    <message>
        <source>%1: polarita je „+“ (jak zapojuje kalkulačka) nebo „-“ (obráceně)</source>
        <translation>%1: the polarity is “+” (as the calculator connects it) or “-” (reversed)</translation>
    </message>
    <message>
        <source>%1: hloubka musí být od −1000 do 1000 mm</source>
        <translation>%1: the depth must be from −1000 to 1000 mm</translation>
    </message>
    <message>
        <source>--help nečeká další argumenty</source>
        <translation>--help takes no further arguments</translation>
    </message>
    <message>
        <source>za souborem návrhu nečeká další argumenty</source>
        <translation>a design file takes no further arguments</translation>
    </message>
    <message>
        <source>neznámá volba „%1“ (viz zuvario --help)</source>
        <translation>unknown option “%1” (see zuvario --help)</translation>
    </message>
    <message>
        <source>za --sheet chybí okno (viz zuvario --help)</source>
        <translation>--sheet needs a window (see zuvario --help)</translation>
    </message>
    <message>
        <source>návrh „%1“, %2</source>
        <translation>design “%1”, %2</translation>
    </message>
    <message>
        <source>neznámé okno „%1“</source>
        <translation>unknown window “%1”</translation>
    </message>
    <message>
        <source>%1 je zadáno dvakrát</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>za %1 chybí %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>soubor</source>
        <translation>a file</translation>
    </message>
    <message>
        <source>za %1 chybí soubor</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>výkon zesilovače ve W</source>
        <translation>the amplifier&apos;s power in W</translation>
    </message>
    <message>
        <source>--power %1: výkon zesilovače musí být větší než 0 a nejvýše %2 W</source>
        <translation>--power %1: the amplifier&apos;s power must be above 0 and at most %2 W</translation>
    </message>
    <message>
        <source>ideal, wound nebo průměry drátů v mm</source>
        <translation>ideal, wound or wire diameters in mm</translation>
    </message>
    <message>
        <source>tolerance součástek v procentech (L=2,C=5,R=5)</source>
        <translation>the parts&apos; tolerances in per cent (L=2,C=5,R=5)</translation>
    </message>
    <message>
        <source>rozměry ozvučnice ŠÍŘKA,VÝŠKA v mm</source>
        <translation>the baffle&apos;s size WIDTH,HEIGHT in mm</translation>
    </message>
    <message>
        <source>za %1 chybí PÁSMO:…</source>
        <translation>%1 needs BAND:…</translation>
    </message>
    <message>
        <source>cílová úroveň v dB</source>
        <translation>the target level in dB</translation>
    </message>
    <message>
        <source>--level %1: cílová úroveň musí být od %2 do %3 dB</source>
        <translation>--level %1: the target level must be from %2 to %3 dB</translation>
    </message>
    <message>
        <source>za %1 chybí pásmo (%1 %2)</source>
        <translation>%1 needs a band (%1 %2)</translation>
    </message>
    <message>
        <source>PÁSMO[:off]</source>
        <translation>BAND[:off]</translation>
    </message>
    <message>
        <source>PÁSMO</source>
        <translation>BAND</translation>
    </message>
    <message>
        <source>--pad „%1“ nemá tvar PÁSMO nebo PÁSMO:off</source>
        <translation>--pad “%1” is not of the form BAND or BAND:off</translation>
    </message>
    <message>
        <source>%1: reproduktory dává soubor návrhu „%2“, na příkazovém řádku se nezadávají</source>
        <translation>%1: the design file “%2” gives the drivers; they are not given on the command line</translation>
    </message>
    <message>
        <source>pole „%1“: pole dává soubor návrhu „%2“, na příkazovém řádku se nezadávají</source>
        <translation>field “%1”: the design file “%2” gives the fields; they are not given on the command line</translation>
    </message>
    <message>
        <source>okno „%1“ nemá pole „%2“</source>
        <translation>window “%1” has no field “%2”</translation>
    </message>
    <message>
        <source>u pole „%1“ chybí hodnota (pole=text)</source>
        <translation>field “%1” has no value (field=text)</translation>
    </message>
    <message>
        <source>pole „%1“ je zadáno dvakrát</source>
        <translation>field “%1” is given twice</translation>
    </message>
    <message>
        <source>pole „%1“ je prázdné</source>
        <translation>field “%1” is empty</translation>
    </message>
    <message>
        <source>chybí pole „%1“ (pole=text)</source>
        <translation>field “%1” is missing (field=text)</translation>
    </message>
    <message>
        <source>--zobel %1: kompenzace potřebuje model s Le nebo soubor .zma</source>
        <translation>--zobel %1: a Zobel network needs a model with Le or a .zma file</translation>
    </message>
    <message>
        <source>--position %1: poloha platí jen na ozvučnici (--baffle ŠÍŘKA,VÝŠKA)</source>
        <translation>--position %1: a position needs a baffle (--baffle WIDTH,HEIGHT)</translation>
    </message>
    <message>
        <source>reproduktor pásma „%1“: %2</source>
        <translation>the driver of band “%1”: %2</translation>
    </message>
    <message>
        <source>--csv: okno „%1“ nemá seznam součástek (mají ho výhybky, snížení citlivosti a kompenzace indukčnosti)</source>
        <translation>--csv: window “%1” has no parts list (the crossovers, the driver attenuation and the impedance compensation have one)</translation>
    </message>
    <message>
        <source>chybí --pdf SOUBOR, --csv SOUBOR nebo --design SOUBOR</source>
        <translation>--pdf FILE, --csv FILE or --design FILE is missing</translation>
    </message>
    <message>
        <source>--csv a %1 míří na tentýž soubor „%2“; každý se ukládá do svého</source>
        <translation>--csv and %1 name the same file “%2”; each is saved to a file of its own</translation>
    </message>
    <message>
        <source>--csv míří na soubor návrhu „%1“, ze kterého se čte</source>
        <translation>--csv names the design file “%1” that is being read</translation>
    </message>
    <message>
        <source>--pdf a --design míří na tentýž soubor „%1“; každý se ukládá do svého</source>
        <translation>--pdf and --design name the same file “%1”; each is saved to a file of its own</translation>
    </message>
    <message>
        <source>--pdf míří na soubor návrhu „%1“, ze kterého se čte</source>
        <translation>--pdf names the design file “%1” that is being read</translation>
    </message>
    <message>
        <source>za --lang chybí jazyk (cs nebo en)</source>
        <translation>--lang needs a language (cs or en)</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“ (--lang cs nebo --lang en)</source>
        <translation>unknown language “%1” (--lang cs or --lang en)</translation>
    </message>
    <message>
        <source>--lang je zadáno dvakrát</source>
        <translation>--lang is given twice</translation>
    </message>
    <message>
        <source>zuvario: nebyl nalezen žádný displej (není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY); bez displeje lze návrhový list uložit jako PDF: zuvario --sheet OKNO POLE=TEXT… --pdf SOUBOR (popis vypíše zuvario --help)</source>
        <translation>zuvario: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); without a display the design sheet can be saved as PDF: zuvario --sheet WINDOW FIELD=TEXT… --pdf FILE (zuvario --help tells how)</translation>
    </message>
</context>
<context>
    <name>zp::DesignFile</name>
    <message>
        <source>hloubka „depth“ „%1“ není číslo od −1000 do 1000 mm</source>
        <translation>“depth” “%1” is not a number from −1000 to 1000 mm</translation>
    </message>
    <message>
        <source>„%1“ musí být true nebo false</source>
        <translation>“%1” must be true or false</translation>
    </message>
    <message>
        <source>poloha „position“ musí být dvojice čísel [x, y] v mm</source>
        <translation>“position” must be a pair of numbers [x, y] in mm</translation>
    </message>
    <message>
        <source>reproduktor „%1“: %2</source>
        <translation>driver “%1”: %2</translation>
    </message>
    <message>
        <source>není to objekt JSON</source>
        <translation>it is not a JSON object</translation>
    </message>
    <message>
        <source>neznámý druh „%1“ (zná „nominal“, „model“ a „measured“)</source>
        <translation>unknown kind “%1” (known: “nominal”, “model” and “measured”)</translation>
    </message>
    <message>
        <source>modelu chybí číslo „Re“</source>
        <translation>the model lacks the number “Re”</translation>
    </message>
    <message>
        <source>číslo modelu „%1“ není konečné číslo</source>
        <translation>the model&apos;s number “%1” is not a finite number</translation>
    </message>
    <message>
        <source>u souboru „%1“ chybí text „name“ nebo „text“</source>
        <translation>file “%1” lacks the text “name” or “text”</translation>
    </message>
    <message>
        <source>název souboru „%1“ má %2 bajtů, název souboru jich má nejvýše %3</source>
        <translation>the name of file “%1” has %2 bytes; a file name has at most %3</translation>
    </message>
    <message>
        <source>měření nemá soubor „zma“ ani „frd“</source>
        <translation>the measurement has neither a “zma” nor an “frd” file</translation>
    </message>
    <message>
        <source>Pe „%1“ není kladné konečné číslo (W)</source>
        <translation>Pe “%1” is not a positive finite number (W)</translation>
    </message>
    <message>
        <source>tolerance součástek „%1“ nejsou objekt {&quot;L&quot;: 2, &quot;C&quot;: 5, &quot;R&quot;: 5}</source>
        <translation>the part tolerances “%1” are not an object {&quot;L&quot;: 2, &quot;C&quot;: 5, &quot;R&quot;: 5}</translation>
    </message>
    <message>
        <source>neznámá tolerance „%1“ (zná „L“, „C“ a „R“)</source>
        <translation>unknown tolerance “%1” (known: “L”, “C” and “R”)</translation>
    </message>
    <message>
        <source>tolerance „%1“: „%2“ není číslo od 0 do méně než 100 %</source>
        <translation>tolerance “%1”: “%2” is not a number from 0 to less than 100 %</translation>
    </message>
    <message>
        <source>volba cívek „%1“ není {&quot;kind&quot;: &quot;ideal&quot;, &quot;wound&quot; nebo &quot;typed&quot;, &quot;wires&quot;: [průměry drátů v mm]}</source>
        <translation>the choice of coils “%1” is not {&quot;kind&quot;: &quot;ideal&quot;, &quot;wound&quot; or &quot;typed&quot;, &quot;wires&quot;: [wire diameters in mm]}</translation>
    </message>
    <message>
        <source>průměr drátu cívky „%1“ není číslo 0 (podle návrhu) nebo od %2 do %3 mm</source>
        <translation>the coil wire diameter “%1” is not 0 (as designed) or a number from %2 to %3 mm</translation>
    </message>
    <message>
        <source>není to text JSON (chyba na řádku %1)</source>
        <translation>it is not JSON text (error on line %1)</translation>
    </message>
    <message>
        <source>klíč „%1“ je v jednom objektu dvakrát (řádek %2)</source>
        <translation>key “%1” appears twice in one object (line %2)</translation>
    </message>
    <message>
        <source>není to návrh programu Zuvario Points (chybí „format“: „%1“)</source>
        <translation>it is not a Zuvario Points design (“format”: “%1” is missing)</translation>
    </message>
    <message>
        <source>chybí verze formátu („version“: celé číslo od 1)</source>
        <translation>the format version is missing (“version”: a whole number from 1)</translation>
    </message>
    <message>
        <source>návrh je ve formátu verze %1, tento program zná nejvýše verzi %2; otevřete ho novější verzí programu</source>
        <translation>the design is in format version %1, this program knows at most version %2; open it with a newer version of the program</translation>
    </message>
    <message>
        <source>chybí okno („calculator“)</source>
        <translation>the window is missing (“calculator”)</translation>
    </message>
    <message>
        <source>neznámé okno „%1“</source>
        <translation>unknown window “%1”</translation>
    </message>
    <message>
        <source>chybí pole okna („inputs“)</source>
        <translation>the window&apos;s fields are missing (“inputs”)</translation>
    </message>
    <message>
        <source>okno „%1“ nemá pole „%2“</source>
        <translation>window “%1” has no field “%2”</translation>
    </message>
    <message>
        <source>chybí pole „%1“</source>
        <translation>field “%1” is missing</translation>
    </message>
    <message>
        <source>pole „%1“ nemá text (hodnota musí být v uvozovkách)</source>
        <translation>field “%1” has no text (the value must be in quotes)</translation>
    </message>
    <message>
        <source>neznámá řada hodnot „%1“ (zná „E6“, „E12“, „E24“ a „exact“)</source>
        <translation>unknown series of values “%1” (known: “E6”, “E12”, “E24” and “exact”)</translation>
    </message>
    <message>
        <source>neznámá volba křivek „%1“ (zná „computed“, „corrected“ a „best“)</source>
        <translation>unknown choice of curves “%1” (known: “computed”, “corrected” and “best”)</translation>
    </message>
    <message>
        <source>výkon zesilovače „%1“ není číslo větší než 0 a nejvýše %2 W</source>
        <translation>the amplifier power “%1” is not a number greater than 0 and at most %2 W</translation>
    </message>
    <message>
        <source>ozvučnice „baffle“ musí mít „width“ a „height“ od 10 do 10000 mm</source>
        <translation>“baffle” must have a “width” and a “height” from 10 to 10000 mm</translation>
    </message>
    <message>
        <source>cílová úroveň „%1“ není číslo od %2 do %3 dB</source>
        <translation>the target level “%1” is not a number from %2 to %3 dB</translation>
    </message>
    <message>
        <source>okno „%1“ nemá reproduktor „%2“</source>
        <translation>window “%1” has no driver “%2”</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít: %2</source>
        <translation>Cannot open file “%1”: %2</translation>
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
    <name>zp::FileOutput</name>
    <message>
        <source>na disku není volné místo</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>byla překročena disková kvóta</source>
        <translation>the disk quota has been exceeded</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovoluje</source>
        <translation>the file would be larger than the system allows</translation>
    </message>
    <message>
        <source>přístup odepřen</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>disk je připojen jen pro čtení</source>
        <translation>the disk is mounted read-only</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>název souboru nebo cesty je příliš dlouhý</source>
        <translation>the file or path name is too long</translation>
    </message>
    <message>
        <source>je to složka</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>příliš mnoho symbolických odkazů za sebou</source>
        <translation>too many symbolic links in a row</translation>
    </message>
    <message>
        <source>chyba čtení nebo zápisu na zařízení</source>
        <translation>read or write error on the device</translation>
    </message>
    <message>
        <source>příliš mnoho otevřených souborů</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>soubor je právě používán</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>cíl leží na jiném disku</source>
        <translation>the target is on another disk</translation>
    </message>
    <message>
        <source>název souboru zde není platný</source>
        <translation>the file name is not valid here</translation>
    </message>
    <message>
        <source>zařízení není k dispozici</source>
        <translation>the device is not available</translation>
    </message>
    <message>
        <source>nedostatek paměti</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>chyba systému č. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>je to složka, ne obyčejný soubor</source>
        <translation>it is a folder, not a regular file</translation>
    </message>
    <message>
        <source>je to zařízení, ne obyčejný soubor</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>je to roura (FIFO), ne obyčejný soubor</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>je to soket, ne obyčejný soubor</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze uložit: %2</source>
        <translation>Cannot save file “%1”: %2</translation>
    </message>
    <message>
        <source>do složky „%1“ nelze zapsat (%2)</source>
        <translation>cannot write to folder “%1” (%2)</translation>
    </message>
    <message>
        <source>ve složce „%1“ nelze vytvořit nový soubor</source>
        <translation>cannot create a new file in folder “%1”</translation>
    </message>
    <message>
        <source>složka „%1“ neexistuje</source>
        <translation>folder “%1” does not exist</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít: %2</source>
        <translation>Cannot open file “%1”: %2</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>je větší než %1 MiB</source>
        <translation>it is larger than %1 MiB</translation>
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
    <message>
        <source>Soubor „%1“: %2</source>
        <translation>File “%1”: %2</translation>
    </message>
    <message>
        <source>Soubor „%1“, řádek %2: %3</source>
        <translation>File “%1”, line %2: %3</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>je v kódování UTF-16 bez značky pořadí bajtů (BOM); uložte ho v UTF-8, nebo v UTF-16 se značkou</source>
        <translation>is in UTF-16 without a byte-order mark (BOM); save it as UTF-8, or as UTF-16 with the mark</translation>
    </message>
    <message>
        <source>víc než 200 000 řádků s daty</source>
        <translation>more than 200 000 lines of data</translation>
    </message>
    <message>
        <source>čárky se dají číst dvojím způsobem (desetinné čárky, nebo oddělovače sloupců?); oddělte sloupce středníkem, tabulátorem nebo mezerou</source>
        <translation>the commas can be read two ways (decimal commas, or column separators?); separate the columns with semicolons, tabs or spaces</translation>
    </message>
    <message>
        <source>v 1. sloupci</source>
        <translation>column 1</translation>
    </message>
    <message>
        <source>ve 2. sloupci</source>
        <translation>column 2</translation>
    </message>
    <message>
        <source>ve 3. sloupci</source>
        <translation>column 3</translation>
    </message>
    <message>
        <source>%1 není číslo, ale %2</source>
        <translation>%1 holds %2, not a number</translation>
    </message>
    <message>
        <source>číslo %1 %2 není konečné</source>
        <translation>%2 holds %1, not a finite number</translation>
    </message>
    <message>
        <source>chybí 2. sloupec (impedance)</source>
        <translation>column 2 (impedance) is missing</translation>
    </message>
    <message>
        <source>chybí 2. sloupec (hladina)</source>
        <translation>column 2 (level) is missing</translation>
    </message>
    <message>
        <source>frekvence musí být větší než 0 Hz, je %1</source>
        <translation>the frequency must be greater than 0 Hz, it is %1</translation>
    </message>
    <message>
        <source>frekvence musí být nejvýše 1 MHz, je %1</source>
        <translation>the frequency must be at most 1 MHz, it is %1</translation>
    </message>
    <message>
        <source>impedance musí být větší než 0 Ohm, je %1</source>
        <translation>the impedance must be greater than 0 Ohm, it is %1</translation>
    </message>
    <message>
        <source>má 3. sloupec (fáze), který řádek %1 nemá</source>
        <translation>has column 3 (phase), which line %1 lacks</translation>
    </message>
    <message>
        <source>chybí 3. sloupec (fáze), který řádek %1 má</source>
        <translation>column 3 (phase) is missing, which line %1 has</translation>
    </message>
    <message>
        <source>neobsahuje žádné řádky s daty</source>
        <translation>contains no lines of data</translation>
    </message>
    <message>
        <source>má jen %1 různých frekvencí, měření jich potřebuje aspoň 10</source>
        <translation>has only %1 different frequencies; a measurement needs at least 10</translation>
    </message>
    <message>
        <source>%1 musí být větší než 0%2</source>
        <translation>%1 must be greater than 0%2</translation>
    </message>
    <message>
        <source>%1 musí být od %2 do %3%4</source>
        <translation>%1 must be from %2 to %3%4</translation>
    </message>
    <message>
        <source>citlivost dB</source>
        <translation>sensitivity</translation>
    </message>
    <message>
        <source>%1 se zadávají jen spolu (chybí %2)</source>
        <translation>%1 must be given together (%2 missing)</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Reproduktor</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>basy</source>
        <translation>woofer</translation>
    </message>
    <message>
        <source>středy</source>
        <translation>midrange</translation>
    </message>
    <message>
        <source>výšky</source>
        <translation>tweeter</translation>
    </message>
    <message>
        <source>reproduktor</source>
        <translation>driver</translation>
    </message>
    <message>
        <source>měření nemá žádný soubor</source>
        <translation>the measurement has no file</translation>
    </message>
    <message>
        <source>hloubka musí být od −1000 do 1000 mm</source>
        <translation>the depth must be from −1000 to 1000 mm</translation>
    </message>
    <message>
        <source>poloha musí ležet uvnitř ozvučnice (x do ±%1 mm, y do ±%2 mm od jejího středu)</source>
        <translation>the position must lie inside the baffle (x within ±%1 mm, y within ±%2 mm of its centre)</translation>
    </message>
    <message>
        <source>poloha musí být číslo</source>
        <translation>the position must be a number</translation>
    </message>
    <message>
        <source>rozměr ozvučnice musí být od 10 do 10000 mm</source>
        <translation>the baffle&apos;s size must be from 10 to 10000 mm</translation>
    </message>
    <message>
        <source>Hloubka</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Polarita</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Poloha x</source>
        <translation>Position x</translation>
    </message>
    <message>
        <source>Poloha y</source>
        <translation>Position y</translation>
    </message>
    <message>
        <source>Ozvučnice</source>
        <translation>Baffle</translation>
    </message>
    <message>
        <source>ve fázi .frd</source>
        <translation>in the .frd&apos;s phase</translation>
    </message>
    <message>
        <source>− (obráceně)</source>
        <translation>− (reversed)</translation>
    </message>
    <message>
        <source>+ (kalkulačka)</source>
        <translation>+ (calculator)</translation>
    </message>
    <message>
        <source>v měření .frd</source>
        <translation>in the .frd measurement</translation>
    </message>
    <message>
        <source>ohyb na hraně</source>
        <translation>edge diffraction</translation>
    </message>
    <message>
        <source>Ozvučnice %1 × %2 mm: ohyb vlny na její hraně u reproduktorů, které vyzařují do poloprostoru (model, .frd měřená na nekonečné ozvučnici).</source>
        <translation>Baffle %1 × %2 mm: edge diffraction for the drivers that radiate into half space (a model, an .frd measured on an infinite baffle).</translation>
    </message>
    <message>
        <source>model nelze použít: %1</source>
        <translation>the model cannot be used: %1</translation>
    </message>
    <message>
        <source>%1: %2; počítá se s nominální zátěží.</source>
        <translation>%1: %2; the nominal load is used.</translation>
    </message>
    <message>
        <source>%1; mimo rozsah %2</source>
        <translation>%1; outside %2</translation>
    </message>
    <message>
        <source>Nejhorší sinus</source>
        <translation>Worst-case sine</translation>
    </message>
    <message>
        <source>při</source>
        <translation>at</translation>
    </message>
    <message>
        <source>Program (růžový šum)</source>
        <translation>Program (pink noise)</translation>
    </message>
    <message>
        <source>Podíl z Pe</source>
        <translation>Share of Pe</translation>
    </message>
    <message>
        <source>Součástka</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Vypočteno</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Přesně</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Řada %1</source>
        <translation>%1 series</translation>
    </message>
    <message>
        <source>Odchylka</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Drát cívky</source>
        <translation>Coil wire</translation>
    </message>
    <message>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Normalizovaný drát</source>
        <translation>Standard wire</translation>
    </message>
    <message>
        <source>Průměr</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Odpor</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>Druh</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Údaje</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sada hodnot</source>
        <translation>Set of values</translation>
    </message>
    <message>
        <source>Sada (akustický cíl)</source>
        <translation>Set (acoustic target)</translation>
    </message>
    <message>
        <source>Odchylka od cíle</source>
        <translation>Deviation from target</translation>
    </message>
    <message>
        <source>Veličina</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Koupit</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>Amplituda</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Fáze</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Impedance</source>
        <translation>Impedance</translation>
    </message>
    <message>
        <source>Akustický tlak</source>
        <translation>Sound pressure</translation>
    </message>
    <message>
        <source>Odchylka: %1</source>
        <translation>Deviation: %1</translation>
    </message>
    <message>
        <source>Odchylka: součet</source>
        <translation>Deviation: sum</translation>
    </message>
    <message>
        <source>%1: úroveň křížení</source>
        <translation>%1: crossing level</translation>
    </message>
    <message>
        <source>%1: rozdíl fází</source>
        <translation>%1: phase difference</translation>
    </message>
    <message>
        <source>%1: nula s obrácenou polaritou</source>
        <translation>%1: reverse-polarity null</translation>
    </message>
    <message>
        <source>Nejnižší impedance</source>
        <translation>Lowest impedance</translation>
    </message>
    <message>
        <source>Nejnižší impedance při</source>
        <translation>Lowest impedance at</translation>
    </message>
    <message>
        <source>Pozor: s reproduktory se %1 nekříží.</source>
        <translation>Warning: with the drivers, %1 do not cross.</translation>
    </message>
    <message>
        <source>Pozor: s reproduktory se %1 kříží při %2, o %3 % %4, než bylo zadáno.</source>
        <translation>Warning: with the drivers, %1 cross at %2, %3 % %4 than typed.</translation>
    </message>
    <message>
        <source>níže</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>výše</source>
        <translation>higher</translation>
    </message>
    <message>
        <source>citlivost</source>
        <translation>sensitivity</translation>
    </message>
    <message>
        <source>; kompenzace impedance %1 Ohm a %2 µF</source>
        <translation>; Zobel network %1 Ohm and %2 µF</translation>
    </message>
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
        <source>; impedance nominální %1 Ohm</source>
        <translation>; nominal impedance %1 Ohm</translation>
    </message>
    <message>
        <source>Dělicí frekvence %1: zadaná %2, s vypočtenými hodnotami %3</source>
        <translation>Crossover frequency %1: typed %2, with the calculated values %3</translation>
    </message>
    <message>
        <source>, s hodnotami řady %1 %2</source>
        <translation>, with %1 values %2</translation>
    </message>
    <message>
        <source>, s reproduktory %1</source>
        <translation>, with the drivers %1</translation>
    </message>
    <message>
        <source>%1: měření impedance a odezvy nemají společný rozsah frekvencí; křivky se nekreslí.</source>
        <translation>%1: the impedance and response measurements share no frequencies; no curves are drawn.</translation>
    </message>
    <message>
        <source>%1: měření pokrývá %2 – %3; mimo tento rozsah se křivky nekreslí.</source>
        <translation>%1: the measurement covers %2 – %3; no curves are drawn outside it.</translation>
    </message>
    <message>
        <source>Úroveň bez vlastní odezvy: %1 %2 dB SPL (cílová úroveň).</source>
        <translation>Level without a response of its own: %1 %2 dB SPL (target level).</translation>
    </message>
    <message>
        <source>Cílová úroveň pásem: %1 dB SPL (%2); součástky k nákupu se hledají k %3 cílům.</source>
        <translation>Target level of the bands: %1 dB SPL (%2); the parts to buy are fitted to the %3 targets.</translation>
    </message>
    <message>
        <source>zadaná</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>nejnižší z úrovní pásem</source>
        <translation>the lowest of the bands&apos; levels</translation>
    </message>
    <message>
        <source>akustickým</source>
        <translation>acoustic</translation>
    </message>
    <message>
        <source>elektrickým</source>
        <translation>electrical</translation>
    </message>
    <message>
        <source>Odpor zdroje, který vidí reproduktor: %1 Ohm</source>
        <translation>Source resistance the driver sees: %1 Ohm</translation>
    </message>
    <message>
        <source>Impedance pro zesilovač: %1 Ohm</source>
        <translation>Impedance seen by the amplifier: %1 Ohm</translation>
    </message>
    <message>
        <source>Součet</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Reproduktor bez členu</source>
        <translation>Driver without network</translation>
    </message>
    <message>
        <source>S členem</source>
        <translation>With network</translation>
    </message>
    <message>
        <source>Impedance pro zesilovač</source>
        <translation>Impedance seen by the amplifier</translation>
    </message>
    <message>
        <source>Délka drátu</source>
        <translation>Wire length</translation>
    </message>
    <message>
        <source>Průměr drátu</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>Odpor při 20 °C</source>
        <translation>Resistance at 20 °C</translation>
    </message>
    <message>
        <source>Hmotnost mědi</source>
        <translation>Copper mass</translation>
    </message>
    <message>
        <source>Podíl z impedance reproduktoru</source>
        <translation>Share of the driver&apos;s impedance</translation>
    </message>
    <message>
        <source>Ztráta na odporu cívky</source>
        <translation>Loss in the coil&apos;s resistance</translation>
    </message>
    <message>
        <source>%1, tenčí</source>
        <translation>%1, thinner</translation>
    </message>
    <message>
        <source>%1, silnější</source>
        <translation>%1, thicker</translation>
    </message>
    <message>
        <source>tenčí než %1 mm, nejtenčí v tabulce</source>
        <translation>thinner than %1 mm, the thinnest in the table</translation>
    </message>
    <message>
        <source>silnější než %1 mm, nejsilnější v tabulce</source>
        <translation>thicker than %1 mm, the thickest in the table</translation>
    </message>
    <message>
        <source>tenčí než AWG %1 (%2 mm)</source>
        <translation>thinner than AWG %1 (%2 mm)</translation>
    </message>
    <message>
        <source>silnější než AWG %1 (%2 mm)</source>
        <translation>thicker than AWG %1 (%2 mm)</translation>
    </message>
    <message>
        <source>Takovou cívku nelze rozumně navinout: drát o průměru %1 mm, %2 kg mědi.</source>
        <translation>Such a coil cannot reasonably be wound: wire of %1 mm diameter, %2 kg of copper.</translation>
    </message>
    <message>
        <source>V špičkově</source>
        <translation>V peak</translation>
    </message>
    <message>
        <source>V ef.</source>
        <translation>V RMS</translation>
    </message>
    <message>
        <source>A ef.</source>
        <translation>A RMS</translation>
    </message>
    <message>
        <source>Zesilovač %1 W: %2</source>
        <translation>Amplifier %1 W: %2</translation>
    </message>
    <message>
        <source>Zesilovač %1 W do %2 Ohm: %3 V ef.</source>
        <translation>Amplifier %1 W into %2 Ohm: %3 V RMS</translation>
    </message>
    <message>
        <source>Pozor: %1 ztrácí %2 W, více než unese největší běžný odpor %3 W.</source>
        <translation>Warning: %1 dissipates %2 W, more than the largest usual resistor of %3 W takes.</translation>
    </message>
    <message>
        <source>Pozor: na %1 je až %2 V špičkově, více než snese největší běžný kondenzátor %3 V.</source>
        <translation>Warning: %1 sees up to %2 V peak, more than the largest usual capacitor of %3 V takes.</translation>
    </message>
    <message>
        <source>%1 k nákupu</source>
        <translation>%1 as bought</translation>
    </message>
    <message>
        <source>Pozor: %1: program dodá %2 W, více než Pe reproduktoru %3 W (%4 %).</source>
        <translation>Warning: %1: the program delivers %2 W, more than the driver&apos;s Pe of %3 W (%4 %).</translation>
    </message>
    <message>
        <source>Zatížení součástek a výkon do reproduktorů jsou spočteny jen na frekvencích, na kterých má měření reproduktorů hodnoty.</source>
        <translation>Part ratings and the drivers&apos; power are computed only at the frequencies where the drivers&apos; measurements have values.</translation>
    </message>
    <message>
        <source>Vypočtené</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Opravené</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Opravené, zaokrouhlené na %1</source>
        <translation>Corrected, rounded to %1</translation>
    </message>
    <message>
        <source>Nejlepší kombinace %1</source>
        <translation>Best %1 combination</translation>
    </message>
    <message>
        <source>Zaokrouhlené</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>Nejlepší %1</source>
        <translation>Best %1</translation>
    </message>
    <message>
        <source>Opraveno</source>
        <translation>Corrected</translation>
    </message>
    <message>
        <source>Nejlepší</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>, s opraveným návrhem %1</source>
        <translation>, with the corrected design %1</translation>
    </message>
    <message>
        <source>, s nejlepší kombinací řady %1 %2</source>
        <translation>, with the best %1 combination %2</translation>
    </message>
    <message>
        <source>, akusticky %1</source>
        <translation>, acoustically %1</translation>
    </message>
    <message>
        <source>Pozor: impedance pro zesilovač klesá na %1 Ohm při %2, pod 80 % nejmenší zadané impedance %3 Ohm.</source>
        <translation>Warning: the impedance seen by the amplifier falls to %1 Ohm at %2, below 80 % of the smallest typed impedance of %3 Ohm.</translation>
    </message>
    <message>
        <source>Pozor: opravený návrh se od cíle odchyluje o %1 dB; cíle nelze s těmito reproduktory dosáhnout.</source>
        <translation>Warning: the corrected design deviates %1 dB from its target; the target cannot be reached with these drivers.</translation>
    </message>
    <message>
        <source>pásmo tolerancí 5–95 %</source>
        <translation>tolerance band 5–95 %</translation>
    </message>
    <message>
        <source>Párová shoda (tolerance L %1 %, C %2 %, R %3 %): %4</source>
        <translation>Pair match (tolerance L %1 %, C %2 %, R %3 %): %4</translation>
    </message>
    <message>
        <source>Párová shoda impedance (tolerance L %1 %, C %2 %, R %3 %): %4</source>
        <translation>Pair match of impedance (tolerance L %1 %, C %2 %, R %3 %): %4</translation>
    </message>
    <message>
        <source>, s nejlepší kombinací %1</source>
        <translation>, with the best combination %1</translation>
    </message>
    <message>
        <source>nelze určit (bez hodnot mezi %1 a %2)</source>
        <translation>cannot be determined (no values between %1 and %2)</translation>
    </message>
    <message>
        <source>Výpočet zastavila chyba „%1“ List proto nic neukazuje.</source>
        <translation>The calculation was stopped by the fault “%1” so the sheet shows nothing.</translation>
    </message>
    <message>
        <source>Výsledky kalkulátoru jsou prázdné (některé pole je prázdné nebo zadání nedává výsledek, viz nápověda). List proto nic neukazuje.</source>
        <translation>The calculator&apos;s results are empty (a field is empty or the input gives no result, see help). So the sheet shows nothing.</translation>
    </message>
    <message>
        <source>přesné hodnoty</source>
        <translation>exact values</translation>
    </message>
    <message>
        <source>%1: %2 bodů, %3 – %4</source>
        <translation>%1: %2 points, %3 – %4</translation>
    </message>
    <message>
        <source>, vynechán řádek 0 Hz</source>
        <translation>, line 0 Hz left out</translation>
    </message>
    <message>
        <source>, fáze dopočtena z amplitudy</source>
        <translation>, phase from magnitude</translation>
    </message>
    <message>
        <source>Odpor vinutí</source>
        <translation>Winding resistance</translation>
    </message>
    <message>
        <source>Cívka</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Závity</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Šířka × hloubka</source>
        <translation>Width × depth</translation>
    </message>
    <message>
        <source>Poloměr</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Drát návrhu</source>
        <translation>Design wire</translation>
    </message>
    <message>
        <source>Drát IEC</source>
        <translation>IEC wire</translation>
    </message>
    <message>
        <source>Zadaný drát</source>
        <translation>Typed wire</translation>
    </message>
    <message>
        <source>Délka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Hmotnost</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Plnění</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Kusů</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Tolerance ±</source>
        <translation>Tolerance ±</translation>
    </message>
    <message>
        <source>Zatížení</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Drát Ø</source>
        <translation>Wire Ø</translation>
    </message>
    <message>
        <source>Závitů</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>nominální zátěž</source>
        <translation>nominal load</translation>
    </message>
    <message>
        <source>opraveno</source>
        <translation>corrected</translation>
    </message>
    <message>
        <source>nejlepší %1</source>
        <translation>best %1</translation>
    </message>
    <message>
        <source>Odhad hloubky akustického středu z fáze .frd: %1 (sklon fáze nad minimální fází v propustném pásmu).</source>
        <translation>Acoustic-centre depth estimated from the .frd phase: %1 (slope of the phase beyond the minimum phase in the passband).</translation>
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
    <name>zp::SheetDocument</name>
    <message>
        <source>Zadání</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Výsledky</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Seznam součástek pro pár reproduktorů</source>
        <translation>Parts list for a pair of speakers</translation>
    </message>
    <message>
        <source>Odchylky a fáze sad</source>
        <translation>Deviations and phases of the sets</translation>
    </message>
</context>
<context>
    <name>zp::SheetDrivers</name>
    <message>
        <source>Soubor „%1“: nelze otevřít, %2</source>
        <translation>File “%1”: cannot be opened, %2</translation>
    </message>
</context>
<context>
    <name>zp::SheetPage</name>
    <message>
        <source>Výsledky nejsou uvedeny: k zadání nepatří, výpočet zastavila chyba „%1“</source>
        <translation>No results shown: they do not belong to these inputs, the calculation was stopped by the fault “%1”</translation>
    </message>
    <message>
        <source>vypočteno</source>
        <translation>calculated</translation>
    </message>
</context>
<context>
    <name>zp::TypingRule</name>
    <message>
        <source>„%1“%2</source>
        <translation>“%1”%2</translation>
    </message>
    <message>
        <source>znak „,“, který pole nepřijme: desetinná tečka je „.“</source>
        <translation>the character “,”, which the field does not take: the decimal point is “.”</translation>
    </message>
    <message>
        <source>znak %1, který pole nepřijme</source>
        <translation>the character %1, which the field does not take</translation>
    </message>
    <message>
        <source>v poli „%1“ je %2</source>
        <translation>field “%1” holds %2</translation>
    </message>
    <message>
        <source>text pole „%1“ má %2 znaků, pole jich pojme nejvýše %3</source>
        <translation>the text of field “%1” has %2 characters; the field holds at most %3</translation>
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
