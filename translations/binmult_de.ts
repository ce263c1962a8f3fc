<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChainText</name>
    <message>
        <source>%1, full adder %2</source>
        <translation>%1, Volladdierer %2</translation>
    </message>
    <message>
        <source>%1, full adders %2 to %3</source>
        <translation>%1, Volladdierer %2 bis %3</translation>
    </message>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>Kritischer Pfad: %1; %n Gatterlaufzeit</numerusform>
            <numerusform>Kritischer Pfad: %1; %n Gatterlaufzeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>Letzte Änderung, von %1: %2; %n Gatterlaufzeit</numerusform>
            <numerusform>Letzte Änderung, von %1: %2; %n Gatterlaufzeiten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CircuitAccess</name>
    <message>
        <source>LED %1, hidden</source>
        <translation>LED %1, verborgen</translation>
    </message>
</context>
<context>
    <name>CircuitFacts</name>
    <message>
        <source>The circuit: %1.</source>
        <translation>Die Schaltung: %1.</translation>
    </message>
    <message>
        <source>%1 AND gates</source>
        <translation>%1 UND-Gatter</translation>
    </message>
    <message>
        <source>one four-bit adder = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>ein 4-Bit-Addierer = %2 Volladdierer = %3 Halbaddierer und %4 ODER-Gatter</translation>
    </message>
    <message>
        <source>%1 four-bit adders = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>%1 4-Bit-Addierer = %2 Volladdierer = %3 Halbaddierer und %4 ODER-Gatter</translation>
    </message>
    <message>
        <source>%1 half adders</source>
        <translation>%1 Halbaddierer</translation>
    </message>
    <message>
        <source>longest path %1 gate delays</source>
        <translation>längster Pfad %1 Gatterlaufzeiten</translation>
    </message>
    <message>
        <source>Find the slowest change</source>
        <translation>Langsamste Änderung suchen</translation>
    </message>
</context>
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
    <message>
        <source>Step through the replay</source>
        <translation>Wiedergabe schrittweise</translation>
    </message>
</context>
<context>
    <name>Counting</name>
    <message>
        <source>One row every %1 s</source>
        <translation>Eine Zeile alle %1 s</translation>
    </message>
</context>
<context>
    <name>CriticalPathView</name>
    <message>
        <source>Show the critical path</source>
        <translation>Kritischen Pfad anzeigen</translation>
    </message>
    <message>
        <source>Critical path hidden</source>
        <translation>Kritischer Pfad ausgeblendet</translation>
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
    <message>
        <source>Class mode is on: the circuit windows hide the signal levels, the replay, the probes and the value tooltips.</source>
        <translation>Der Klassenmodus ist an: Die Schaltungsfenster verbergen die Signalpegel, die Wiedergabe, die Sonden und die Tooltips mit Werten.</translation>
    </message>
    <message>
        <source>C%1 predicted lit</source>
        <translation>C%1 als leuchtend vorhergesagt</translation>
    </message>
    <message>
        <source>C%1 predicted dark</source>
        <translation>C%1 als dunkel vorhergesagt</translation>
    </message>
</context>
<context>
    <name>FactsBox</name>
    <message>
        <source>Circuit facts…</source>
        <translation>Schaltungsdaten…</translation>
    </message>
    <message>
        <source>The circuit: %1.</source>
        <translation>Die Schaltung: %1.</translation>
    </message>
    <message>
        <source>Gates by kind: %1 AND, %2 XOR and %3 OR, %4 in all.</source>
        <translation>Gatter nach Art: %1 UND, %2 XOR und %3 ODER, insgesamt %4.</translation>
    </message>
    <message>
        <source>Circuit facts</source>
        <translation>Schaltungsdaten</translation>
    </message>
</context>
<context>
    <name>InputTable</name>
    <message>
        <source>Count through every input</source>
        <translation>Alle Eingaben durchzählen</translation>
    </message>
    <message>
        <source>Every input</source>
        <translation>Alle Eingaben</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>A binary</source>
        <translation>A binär</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B binary</source>
        <translation>B binär</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C binary</source>
        <translation>C binär</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Gatterlaufzeiten</translation>
    </message>
    <message>
        <source>Pause counting</source>
        <translation>Zählen anhalten</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>every-input.csv</source>
        <translation>alle-eingaben.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved: %1</source>
        <translation>Die Tabelle konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>InsideLevel</name>
    <message>
        <source>carry in</source>
        <translation>Übertrag ein</translation>
    </message>
    <message>
        <source>carry out</source>
        <translation>Übertrag aus</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>sum of half adder 1</source>
        <translation>Summe von Halbaddierer 1</translation>
    </message>
    <message>
        <source>carry into full adder 1, held at 0</source>
        <translation>Übertrag in Volladdierer 1, fest auf 0</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2</source>
        <translation>Übertrag von Volladdierer %1 in Volladdierer %2</translation>
    </message>
    <message>
        <source>carry out of full adder %1</source>
        <translation>Übertrag aus Volladdierer %1</translation>
    </message>
    <message>
        <source>%1 into full adder %2</source>
        <translation>%1 in Volladdierer %2</translation>
    </message>
    <message>
        <source>sum of full adder %1</source>
        <translation>Summe von Volladdierer %1</translation>
    </message>
    <message>
        <source>sum of half adder 1 into half adder 2</source>
        <translation>Summe von Halbaddierer 1 in Halbaddierer 2</translation>
    </message>
    <message>
        <source>carry of half adder 1 into the OR gate</source>
        <translation>Übertrag von Halbaddierer 1 in das ODER-Gatter</translation>
    </message>
    <message>
        <source>carry of half adder 2 into the OR gate</source>
        <translation>Übertrag von Halbaddierer 2 in das ODER-Gatter</translation>
    </message>
</context>
<context>
    <name>InsidePart</name>
    <message>
        <source>Full adder %1: %2 + %3 + %4 = %5</source>
        <translation>Volladdierer %1: %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Half adder %1: %2 + %3 = %4</source>
        <translation>Halbaddierer %1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>XOR: %1, %2 gives %3</source>
        <translation>XOR: %1, %2 ergibt %3</translation>
    </message>
    <message>
        <source>AND: %1, %2 gives %3</source>
        <translation>UND: %1, %2 ergibt %3</translation>
    </message>
    <message>
        <source>OR: %1, %2 gives %3</source>
        <translation>ODER: %1, %2 ergibt %3</translation>
    </message>
    <message>
        <source>FA %1</source>
        <translation>VA %1</translation>
    </message>
</context>
<context>
    <name>InsideView</name>
    <message>
        <source>Next block</source>
        <translation>Nächster Block</translation>
    </message>
    <message>
        <source>Previous block</source>
        <translation>Vorheriger Block</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Eine Ebene höher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Inside %1</source>
        <translation>Innenansicht %1</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>Gatterlaufzeit %1 von %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Tastaturhilfe</translation>
    </message>
    <message>
        <source>Tab moves through the parts, the least significant first, and Enter opens the focused adder.</source>
        <translation>Tab geht durch die Teile, den niedrigstwertigen zuerst, und die Eingabetaste öffnet den Addierer im Fokus.</translation>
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
    <name>LookInside</name>
    <message>
        <source>Look inside</source>
        <translation>Hineinsehen</translation>
    </message>
</context>
<context>
    <name>OperandEntry</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Operand %1</source>
        <translation>Operand %1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>Type a whole number from 0 to %1, or 0x0 to 0x%2 in hexadecimal.</source>
        <translation>Geben Sie eine ganze Zahl von 0 bis %1 ein, oder hexadezimal 0x0 bis 0x%2.</translation>
    </message>
</context>
<context>
    <name>PartNames</name>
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
        <source>the 4-bit adder</source>
        <translation>der 4-Bit-Addierer</translation>
    </message>
    <message>
        <source>the first 4-bit adder</source>
        <translation>der erste 4-Bit-Addierer</translation>
    </message>
    <message>
        <source>the second 4-bit adder</source>
        <translation>der zweite 4-Bit-Addierer</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>4-Bit-VA</translation>
    </message>
    <message>
        <source>first 4-bit FA</source>
        <translation>erster 4-Bit-VA</translation>
    </message>
    <message>
        <source>second 4-bit FA</source>
        <translation>zweiter 4-Bit-VA</translation>
    </message>
    <message>
        <source>Adder %1</source>
        <translation>Addierer %1</translation>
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
        <source>first half adder</source>
        <translation>erster Halbaddierer</translation>
    </message>
    <message>
        <source>second half adder</source>
        <translation>zweiter Halbaddierer</translation>
    </message>
    <message>
        <source>half adder %1</source>
        <translation>Halbaddierer %1</translation>
    </message>
    <message>
        <source>Half adder %1</source>
        <translation>Halbaddierer %1</translation>
    </message>
    <message>
        <source>full adder %1</source>
        <translation>Volladdierer %1</translation>
    </message>
    <message>
        <source>4-bit adder</source>
        <translation>4-Bit-Addierer</translation>
    </message>
    <message>
        <source>Half adder</source>
        <translation>Halbaddierer</translation>
    </message>
    <message>
        <source>A%1 and B%2</source>
        <translation>A%1 und B%2</translation>
    </message>
    <message>
        <source>AND gate of A%1 and B%2</source>
        <translation>UND-Gatter von A%1 und B%2</translation>
    </message>
</context>
<context>
    <name>PictureSpeech</name>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Ctrl+P or Return prints; Tab reaches the Print button.</source>
        <translation>Strg+P oder die Eingabetaste druckt; Tab erreicht die Schaltfläche Drucken.</translation>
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
    <name>ProbedWires</name>
    <message>
        <source>Remove from the timing diagram</source>
        <translation>Aus dem Zeitdiagramm entfernen</translation>
    </message>
    <message>
        <source>Add to the timing diagram</source>
        <translation>Zum Zeitdiagramm hinzufügen</translation>
    </message>
    <message>
        <source>%1 added to the timing diagram as probe %2</source>
        <translation>%1 zum Zeitdiagramm hinzugefügt als Messpunkt %2</translation>
    </message>
    <message>
        <source>%1 removed from the timing diagram</source>
        <translation>%1 aus dem Zeitdiagramm entfernt</translation>
    </message>
</context>
<context>
    <name>ProjectorColours</name>
    <message>
        <source>Projector colours</source>
        <translation>Farben für den Projektor</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Signal levels shown</source>
        <translation>Signalpegel angezeigt</translation>
    </message>
    <message>
        <source>Signal levels hidden</source>
        <translation>Signalpegel ausgeblendet</translation>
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
    <message>
        <source>Step one gate delay forward</source>
        <translation>Eine Gatterlaufzeit vor</translation>
    </message>
    <message>
        <source>Step one gate delay back</source>
        <translation>Eine Gatterlaufzeit zurück</translation>
    </message>
    <message>
        <source>Go to the change</source>
        <translation>Zur Änderung</translation>
    </message>
    <message>
        <source>Go to the settled state</source>
        <translation>Zum eingeschwungenen Zustand</translation>
    </message>
    <message>
        <source>Pause or resume the replay</source>
        <translation>Wiedergabe anhalten oder fortsetzen</translation>
    </message>
</context>
<context>
    <name>ReplaySpeech</name>
    <message>
        <source>%1 has a glitch</source>
        <translation>%1 hat einen Störimpuls</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 steigt auf 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 fällt auf 0</translation>
    </message>
    <message>
        <source>no LED changes; signals changing inside: %1</source>
        <translation>keine LED ändert sich; Signale, die sich innen ändern: %1</translation>
    </message>
    <message>
        <source>nothing changes</source>
        <translation>nichts ändert sich</translation>
    </message>
    <message>
        <source>Delay %1: %2.</source>
        <translation>Laufzeit %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; the product did not change.</source>
        <translation>
            <numerusform>Nach %n Gatterlaufzeit stabil; das Produkt hat sich nicht geändert.</numerusform>
            <numerusform>Nach %n Gatterlaufzeiten stabil; das Produkt hat sich nicht geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; C%1 settled last.</source>
        <translation>
            <numerusform>Nach %n Gatterlaufzeit stabil; C%1 stand zuletzt fest.</numerusform>
            <numerusform>Nach %n Gatterlaufzeiten stabil; C%1 stand zuletzt fest.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResetActions</name>
    <message>
        <source>Open all switches</source>
        <translation>Alle Schalter öffnen</translation>
    </message>
    <message>
        <source>Keep the switches when I come back</source>
        <translation>Schalter bei der Rückkehr beibehalten</translation>
    </message>
</context>
<context>
    <name>SignalTable</name>
    <message>
        <source>Signals</source>
        <translation>Signale</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Computed by</source>
        <translation>Berechnet von</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Settled after</source>
        <translation>Stabil nach</translation>
    </message>
    <message>
        <source>Read the signals</source>
        <translation>Signale lesen</translation>
    </message>
    <message>
        <source>switch %1%2</source>
        <translation>Schalter %1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n gate delays</source>
        <translation>
            <numerusform>%n Gatterlaufzeit</numerusform>
            <numerusform>%n Gatterlaufzeiten</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>settled after %n gate delays in the last change</source>
        <translation>
            <numerusform>nach %n Gatterlaufzeit stabil bei der letzten Änderung</numerusform>
            <numerusform>nach %n Gatterlaufzeiten stabil bei der letzten Änderung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>%1 steht nach höchstens %n Gatterlaufzeit fest</numerusform>
            <numerusform>%1 steht nach höchstens %n Gatterlaufzeiten fest</numerusform>
        </translation>
    </message>
    <message>
        <source>The display shows %1 times %2 equals %3, from before; all switches are open.</source>
        <translation>Die Anzeige zeigt %1 mal %2 gleich %3, von vorher; alle Schalter sind offen.</translation>
    </message>
    <message>
        <source>4-bit adder, X = %1, Y = %2, sum = %3, carry %4</source>
        <translation>4-Bit-Addierer, X = %1, Y = %2, Summe = %3, Übertrag %4</translation>
    </message>
    <message>
        <source>%1 %2. Product hidden.</source>
        <translation>%1 %2. Produkt verborgen.</translation>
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
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>No switch %1 in this window; its switches are %2.</source>
        <translation>Kein Schalter %1 in diesem Fenster; seine Schalter sind %2.</translation>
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
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Zeitdiagramm</translation>
    </message>
    <message>
        <source> until delay %1, then %2</source>
        <translation> bis Verzögerung %1, dann %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Probe %1, %2</source>
        <translation>Messpunkt %1, %2</translation>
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
    <message numerus="yes">
        <source>The name is too long: a file name may have at most %n bytes, this one has %1.</source>
        <translation>
            <numerusform>Der Name ist zu lang: Ein Dateiname darf höchstens %n Byte haben, dieser hat %1.</numerusform>
            <numerusform>Der Name ist zu lang: Ein Dateiname darf höchstens %n Bytes haben, dieser hat %1.</numerusform>
        </translation>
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
    <message>
        <source>Press F11 or Esc to leave full screen</source>
        <translation>F11 oder Esc beendet den Vollbildmodus</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs, die Versorgung = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V, eine feste 0 = %1</translation>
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
    <message>
        <source>carry into full adder 1 of %1, held at 0</source>
        <translation>Übertrag in Volladdierer 1 von %1, auf 0 gehalten</translation>
    </message>
    <message>
        <source>carry out of full adder 4 of %1</source>
        <translation>Übertrag aus Volladdierer 4 von %1</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2 of %3</source>
        <translation>Übertrag von Volladdierer %1 in Volladdierer %2 von %3</translation>
    </message>
    <message>
        <source>sum of the first half adder in full adder %1 of %2</source>
        <translation>Summe des ersten Halbaddierers in Volladdierer %1 von %2</translation>
    </message>
    <message>
        <source>carry of the first half adder in full adder %1 of %2</source>
        <translation>Übertrag des ersten Halbaddierers in Volladdierer %1 von %2</translation>
    </message>
    <message>
        <source>carry of the second half adder in full adder %1 of %2</source>
        <translation>Übertrag des zweiten Halbaddierers in Volladdierer %1 von %2</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Show the working</source>
        <translation>Rechenweg anzeigen</translation>
    </message>
    <message>
        <source>Type A as a number</source>
        <translation>A als Zahl eingeben</translation>
    </message>
    <message>
        <source>Type B as a number</source>
        <translation>B als Zahl eingeben</translation>
    </message>
    <message>
        <source>The working shown</source>
        <translation>Rechenweg angezeigt</translation>
    </message>
    <message>
        <source>The working hidden</source>
        <translation>Rechenweg ausgeblendet</translation>
    </message>
</context>
<context>
    <name>WorkingPanel</name>
    <message>
        <source>&amp;A:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>&amp;B:</source>
        <translation>&amp;B:</translation>
    </message>
</context>
<context>
    <name>WorkingTable</name>
    <message>
        <source>The working</source>
        <translation>Der Rechenweg</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Times A</source>
        <translation>Mal A</translation>
    </message>
    <message>
        <source>Row A%1 times B</source>
        <translation>Zeile A%1 mal B</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>Überträge</translation>
    </message>
    <message>
        <source>Carries of adder %1</source>
        <translation>Überträge von Addierer %1</translation>
    </message>
    <message>
        <source>Product C</source>
        <translation>Produkt C</translation>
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
    <name>commandline</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Exercise sets come from seed N, so a whole class gets the same set.</source>
        <translation>Übungsreihen entstehen aus dem Startwert N, so bekommt eine ganze Klasse dieselbe Reihe.</translation>
    </message>
    <message>
        <source>Exercise sets come from FILE, one exercise a line.</source>
        <translation>Übungsreihen kommen aus FILE, eine Übung je Zeile.</translation>
    </message>
    <message>
        <source>Class mode: no signal levels, probes, value tooltips or replay.</source>
        <translation>Klassenmodus: keine Signalpegel, Messspitzen, Wert-Tooltips oder Wiedergabe.</translation>
    </message>
    <message>
        <source>See how binary multipliers are built from AND gates and adders.</source>
        <translation>Zeigt, wie Binärmultiplizierer aus UND-Gattern und Addierern aufgebaut sind.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, work as in every Qt program.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform und -style, wirken wie in jedem Qt-Programm.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for %2: give a whole number from 1 to %3.</source>
        <translation>Ungültiger Wert „%1“ für %2: eine ganze Zahl von 1 bis %3 angeben.</translation>
    </message>
    <message>
        <source>Missing file name after %1.</source>
        <translation>Dateiname nach %1 fehlt.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt mehr.</translation>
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
<context>
    <name>startup</name>
    <message>
        <source>cannot open a display: DISPLAY is not set.</source>
        <translation>Anzeige kann nicht geöffnet werden: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;.</source>
        <translation>Die Anzeige &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Start it from a desktop session, or see the README for running it without one.</source>
        <translation>Starten Sie es aus einer Desktop-Sitzung, oder lesen Sie in der README, wie es ohne eine läuft.</translation>
    </message>
</context>
</TS>
