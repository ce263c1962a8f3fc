<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, for example A then 1. N reads the numbers, F1 lists all keys.</source>
        <translation>Tippen Sie den Namen eines Schalters, um ihn umzuschalten, zum Beispiel A und dann 1. N liest die Zahlen vor, F1 listet alle Tasten auf.</translation>
    </message>
    <message>
        <source>Read the numbers</source>
        <translation>Zahlen vorlesen</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Tastaturhilfe</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>ExerciseMode</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Load exercises…</source>
        <translation>Übungen laden…</translation>
    </message>
    <message>
        <source>Check the answer, then the next exercise</source>
        <translation>Antwort prüfen, dann nächste Übung</translation>
    </message>
    <message>
        <source>End the exercises</source>
        <translation>Übungen beenden</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Load exercises</source>
        <translation>Übungen laden</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × %2, the outlined wire</source>
        <translation>%1 × %2, die markierte Leitung</translation>
    </message>
    <message>
        <source>switches for %1</source>
        <translation>Schalter für %1</translation>
    </message>
    <message>
        <source>%1 × %2, delay of C%3</source>
        <translation>%1 × %2, Verzögerung von C%3</translation>
    </message>
    <message>
        <source>Exercise %1 of %2:</source>
        <translation>Übung %1 von %2:</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Click the product LEDs you expect to light, then press Enter.</source>
        <translation>%1 %2 × %3. Klicken Sie die Produkt-LEDs an, die Ihrer Erwartung nach leuchten, dann drücken Sie Enter.</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Is this wire 0 or 1? Type 0 or 1, then press Enter.</source>
        <translation>%1 %2 × %3. Liegt diese Leitung auf 0 oder 1? Tippen Sie 0 oder 1, dann Enter.</translation>
    </message>
    <message>
        <source>%1 Which switches give %2? Set them, then press Enter.</source>
        <translation>%1 Welche Schalter ergeben %2? Stellen Sie sie ein, dann Enter.</translation>
    </message>
    <message>
        <source>%1 %2 × %3, all switches set at once. How many gate delays until C%4 settles? Type the number, then press Enter.</source>
        <translation>%1 %2 × %3, alle Schalter auf einmal gesetzt. Nach wie vielen Gatterlaufzeiten steht C%4 fest? Tippen Sie die Zahl, dann Enter.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Ihre Antwort: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Tippen Sie zuerst Ihre Antwort.</translation>
    </message>
    <message>
        <source>%1 predicted %2, is %3: %4.</source>
        <translation>%1 vorhergesagt %2, ist %3: %4.</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>an</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong; the answer is %1.</source>
        <translation>Falsch; die Antwort ist %1.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 von %2 richtig.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3 %4 Enter: next exercise, Escape: end.</source>
        <translation>Übung %1 von %2: %3 %4 Enter: nächste Übung, Escape: Ende.</translation>
    </message>
    <message>
        <source>The switches are set for this exercise.</source>
        <translation>Die Schalter sind für diese Übung gesetzt.</translation>
    </message>
    <message>
        <source>Class mode: hide values</source>
        <translation>Klassenmodus: Werte verbergen</translation>
    </message>
</context>
<context>
    <name>LevelsView</name>
    <message>
        <source>Show signal levels</source>
        <translation>Signalpegel anzeigen</translation>
    </message>
</context>
<context>
    <name>PredictLed</name>
    <message>
        <source>Predict %1</source>
        <translation>%1 vorhersagen</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay the last change</source>
        <translation>Letzte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Stop the replay</source>
        <translation>Wiederholung anhalten</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>Gatterlaufzeit %1 von %2</translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2. Product %3, binary %4</source>
        <translation>%1 %2. Produkt %3, binär %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>%1 = %2, weight %3</source>
        <translation>%1 = %2, Wertigkeit %3</translation>
    </message>
    <message>
        <source>settled after %1 gate delays in the last change</source>
        <translation>nach %1 Gatterlaufzeiten stabil bei der letzten Änderung</translation>
    </message>
    <message>
        <source>%1 settles after at most %2 gate delays</source>
        <translation>%1 steht nach höchstens %2 Gatterlaufzeiten fest</translation>
    </message>
    <message>
        <source>A%1 and B%2: %3</source>
        <translation>A%1 und B%2: %3</translation>
    </message>
    <message>
        <source>Half adder: %1 + %2 = sum %3, carry %4</source>
        <translation>Halbaddierer: %1 + %2 = Summe %3, Übertrag %4</translation>
    </message>
    <message>
        <source>4-bit adder
X = %1
Y = %2
sum = %3, carry %4</source>
        <translation>4-Bit-Addierer
X = %1
Y = %2
Summe = %3, Übertrag %4</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Exercises done</source>
        <translation>Übungen erledigt</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>Save the exercises</source>
        <translation>Übungen speichern</translation>
    </message>
    <message>
        <source>exercises.csv</source>
        <translation>uebungen.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 of %2 right in %3 min %4 s. Seed %5.</source>
        <translation>%1 von %2 richtig in %3 min %4 s. Startwert %5.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
</context>
<context>
    <name>SwitchKeys</name>
    <message>
        <source>Switch %1: click it, or type %2 then %3</source>
        <translation>Schalter %1: anklicken oder %2 und dann %3 tippen</translation>
    </message>
</context>
<context>
    <name>TfBinMult</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Binäre Multiplizierer</translation>
    </message>
    <message>
        <source>Logic gates application: Binary multipliers.</source>
        <translation>Anwendung der Logikgatter: Binäre Multiplizierer.</translation>
    </message>
    <message>
        <source>Construction of combinational binary multipliers.
=================================================
- A bit of the multiplier is ANDed with each bit of the multiplicand in as many levels as there are bits in the multiplier.
- The binary output in each level of AND gates is added with the product.
For J multiplier bits &amp; K multiplicand bits, you need J×K AND gates and J−1 K-bit adders to produce a product of J+K bits.</source>
        <translation>Aufbau kombinatorischer binärer Multiplizierer.
===============================================
- Ein Bit des Multiplikators wird mit jedem Bit des Multiplikanden UND-verknüpft, in so vielen Stufen, wie der Multiplikator Bits hat.
- Der binäre Ausgang jeder Stufe von UND-Gattern wird zum Produkt addiert.
Für J Bits des Multiplikators und K Bits des Multiplikanden braucht man J×K UND-Gatter und J−1 K-Bit-Addierer für ein Produkt aus J+K Bits.</translation>
    </message>
    <message>
        <source>2x2-bits multiplier</source>
        <translation>2x2-Bit-Multiplizierer</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 4 x 2 = 8 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 4-bit-adder (1 FA).</source>
        <translation>Binärer Multiplizierer, 4 Bit mal 2 Bit.
========================================
- Die 4 Bits des Multiplikanden werden in 2 Stufen mit jedem der 2 Bits des Multiplikators UND-verknüpft; man braucht 4 x 2 = 8 UND-Gatter.
- Der Ausgang jeder Stufe von UND-Gattern wird zum Produkt addiert; man braucht 2 - 1 = 1 4-Bit-Addierer (1 VA).</translation>
    </message>
    <message>
        <source>4x2-bits multiplier</source>
        <translation>4x2-Bit-Multiplizierer</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 3 bits of the multiplier at 3 levels; need of 4 x 3 = 12 AND gates.
- The output in each level of AND gates is added with the product; need of 3 - 1 = 2 4-bit-adder (2 FA).</source>
        <translation>Binärer Multiplizierer, 4 Bit mal 3 Bit.
========================================
- Die 4 Bits des Multiplikanden werden in 3 Stufen mit jedem der 3 Bits des Multiplikators UND-verknüpft; man braucht 4 x 3 = 12 UND-Gatter.
- Der Ausgang jeder Stufe von UND-Gattern wird zum Produkt addiert; man braucht 3 - 1 = 2 4-Bit-Addierer (2 VA).</translation>
    </message>
    <message>
        <source>4x3-bits multiplier</source>
        <translation>4x3-Bit-Multiplizierer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.
=================================
- The 2 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 2 x 2 = 4 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 2-bit-adder (2 half-adders).</source>
        <translation>Binärer Multiplizierer, 2 Bit mal 2 Bit.
========================================
- Die 2 Bits des Multiplikanden werden in 2 Stufen mit jedem der 2 Bits des Multiplikators UND-verknüpft; man braucht 2 x 2 = 4 UND-Gatter.
- Der Ausgang jeder Stufe von UND-Gattern wird zum Produkt addiert; man braucht 2 - 1 = 1 2-Bit-Addierer (2 Halbaddierer).</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Elektronik-Simulation.</translation>
    </message>
    <message>
        <source>Using logic gates to make binary multiplier circuits.</source>
        <translation>Binäre Multiplizierschaltungen aus Logikgattern aufbauen.</translation>
    </message>
    <message>
        <source>Version 1.0 — written for the electronics classroom.</source>
        <translation>Version 1.0 — geschrieben für den Elektronikunterricht.</translation>
    </message>
    <message>
        <source>About &quot;Pelmora&quot;</source>
        <translation>Über „Pelmora“</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Tastaturhilfe</translation>
    </message>
    <message>
        <source>Space opens the circuit window of the focused button.</source>
        <translation>Die Leertaste öffnet das Schaltungsfenster der ausgewählten Schaltfläche.</translation>
    </message>
    <message>
        <source>With a screen reader on, Tab goes on from the buttons into the explanations; Up and Down read them line by line.</source>
        <translation>Mit einem Bildschirmleser geht Tab von den Schaltflächen weiter in die Erklärungen; Auf und Ab lesen sie Zeile für Zeile.</translation>
    </message>
    <message>
        <source>F10 opens the menus; Alt pressed and released alone reaches the menu bar.</source>
        <translation>F10 öffnet die Menüs; Alt allein gedrückt und losgelassen führt zur Menüleiste.</translation>
    </message>
    <message>
        <source>Binary multipliers closed</source>
        <translation>Binäre Multiplizierer wird beendet</translation>
    </message>
</context>
<context>
    <name>TfBinMult22</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Binäre Multiplizierer</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.</source>
        <translation>Binärer Multiplizierer, 2 Bit mal 2 Bit.</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Schalter anklicken, um Spannung anzulegen.</translation>
    </message>
    <message>
        <source>2 by 2 bit multiplication:</source>
        <translation>Multiplikation 2 Bit mal 2 Bit:</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation> Hex </translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> Dez </translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfBinMult42</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Binäre Multiplizierer</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.</source>
        <translation>Binärer Multiplizierer, 4 Bit mal 2 Bit.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>4-Bit-VA</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Schalter anklicken, um Spannung anzulegen.</translation>
    </message>
    <message>
        <source>4 by 2 bit multiplication:</source>
        <translation>Multiplikation 4 Bit mal 2 Bit:</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation> Hex </translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> Dez </translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TfBinMult43</name>
    <message>
        <source>Binary multiplication</source>
        <translation>Binäre Multiplikation</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.</source>
        <translation>Binärer Multiplizierer, 4 Bit mal 3 Bit.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>4-Bit-VA</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Schalter anklicken, um Spannung anzulegen.</translation>
    </message>
    <message>
        <source>Multiplication.</source>
        <translation>Multiplikation.</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Multiplikator:</translation>
    </message>
    <message>
        <source>Multiplicand:</source>
        <translation>Multiplikand:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Multiplikand</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binär</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadezimal</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The name is too long: a file name may have at most %1 bytes, this one has %2.</source>
        <translation>Der Name ist zu lang: Ein Dateiname darf höchstens %1 Bytes haben, dieser hat %2.</translation>
    </message>
    <message>
        <source>A picture can be saved only with one of these suffixes: %1.</source>
        <translation>Ein Bild lässt sich nur mit einer dieser Endungen speichern: %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>Das Bild konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>the adder</source>
        <translation>der Addierer</translation>
    </message>
    <message>
        <source>the first adder</source>
        <translation>der erste Addierer</translation>
    </message>
    <message>
        <source>the second adder</source>
        <translation>der zweite Addierer</translation>
    </message>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs, die Versorgung = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V, eine feste 0 = %1</translation>
    </message>
    <message>
        <source>the first half adder</source>
        <translation>der erste Halbaddierer</translation>
    </message>
    <message>
        <source>the second half adder</source>
        <translation>der zweite Halbaddierer</translation>
    </message>
    <message>
        <source>%1%2 from its switch</source>
        <translation>%1%2 von seinem Schalter</translation>
    </message>
    <message>
        <source>sum bit %1 of %2</source>
        <translation>Summenbit %1 von %2</translation>
    </message>
    <message>
        <source>carry into %1</source>
        <translation>Übertrag in %1</translation>
    </message>
    <message>
        <source>carry out of %1</source>
        <translation>Übertrag aus %1</translation>
    </message>
    <message>
        <source>sum of %1</source>
        <translation>Summe von %1</translation>
    </message>
    <message>
        <source>carry of %1</source>
        <translation>Übertrag von %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>access</name>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, leuchtet</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, dunkel</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Schalter %1</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Schaltung</translation>
    </message>
</context>
<context>
    <name>exercises</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 liegt außerhalb von 0 bis %3</translation>
    </message>
    <message>
        <source>write it as &quot;%1&quot;</source>
        <translation>schreiben Sie „%1“</translation>
    </message>
    <message>
        <source>The product</source>
        <translation>Das Produkt</translation>
    </message>
    <message>
        <source>this circuit has no AND gate &quot;%1&quot;</source>
        <translation>diese Schaltung hat kein UND-Gatter „%1“</translation>
    </message>
    <message>
        <source>this circuit has no product bit &quot;%1&quot;</source>
        <translation>diese Schaltung hat kein Produktbit „%1“</translation>
    </message>
    <message>
        <source>unknown exercise &quot;%1&quot;; use product, wire, switches or delay</source>
        <translation>unbekannte Übung „%1“; verwenden Sie product, wire, switches oder delay</translation>
    </message>
    <message>
        <source>The file holds no exercises.</source>
        <translation>Die Datei enthält keine Übungen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>screenreader</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, the letter and then the digit: %1.</source>
        <translation>Tippen Sie den Namen eines Schalters, um ihn umzuschalten, erst den Buchstaben, dann die Ziffer: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tab moves to the next control, Space presses the focused button.</source>
        <translation>Tab springt zum nächsten Element, die Leertaste drückt die ausgewählte Schaltfläche.</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Tastaturhilfe</translation>
    </message>
</context>
</TS>
