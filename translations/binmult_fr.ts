<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, for example A then 1. N reads the numbers, F1 lists all keys.</source>
        <translation>Tapez le nom d’un interrupteur pour le basculer, par exemple A puis 1. N lit les nombres, F1 liste toutes les touches.</translation>
    </message>
    <message>
        <source>Read the numbers</source>
        <translation>Lire les nombres</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Aide clavier</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>ExerciseMode</name>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Load exercises…</source>
        <translation>Charger des exercices…</translation>
    </message>
    <message>
        <source>Check the answer, then the next exercise</source>
        <translation>Vérifier la réponse, puis exercice suivant</translation>
    </message>
    <message>
        <source>End the exercises</source>
        <translation>Terminer les exercices</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Load exercises</source>
        <translation>Charger des exercices</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × %2, the outlined wire</source>
        <translation>%1 × %2, le fil surligné</translation>
    </message>
    <message>
        <source>switches for %1</source>
        <translation>interrupteurs pour %1</translation>
    </message>
    <message>
        <source>%1 × %2, delay of C%3</source>
        <translation>%1 × %2, délai de C%3</translation>
    </message>
    <message>
        <source>Exercise %1 of %2:</source>
        <translation>Exercice %1 sur %2 :</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Click the product LEDs you expect to light, then press Enter.</source>
        <translation>%1 %2 × %3. Cliquez sur les LED du produit qui devraient s’allumer, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Is this wire 0 or 1? Type 0 or 1, then press Enter.</source>
        <translation>%1 %2 × %3. Ce fil est-il à 0 ou à 1 ? Tapez 0 ou 1, puis Entrée.</translation>
    </message>
    <message>
        <source>%1 Which switches give %2? Set them, then press Enter.</source>
        <translation>%1 Quels interrupteurs donnent %2 ? Réglez-les, puis Entrée.</translation>
    </message>
    <message>
        <source>%1 %2 × %3, all switches set at once. How many gate delays until C%4 settles? Type the number, then press Enter.</source>
        <translation>%1 %2 × %3, tous les interrupteurs mis d’un coup. Après combien de délais de porte C%4 se stabilise-t-il ? Tapez le nombre, puis Entrée.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Votre réponse : %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Tapez d’abord votre réponse.</translation>
    </message>
    <message>
        <source>%1 predicted %2, is %3: %4.</source>
        <translation>%1 prévue %2, est %3 : %4.</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>allumée</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>éteinte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message>
        <source>Wrong; the answer is %1.</source>
        <translation>Faux ; la réponse est %1.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 sur %2 justes.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3 %4 Enter: next exercise, Escape: end.</source>
        <translation>Exercice %1 sur %2 : %3 %4 Entrée : exercice suivant, Échap : fin.</translation>
    </message>
    <message>
        <source>The switches are set for this exercise.</source>
        <translation>Les interrupteurs sont fixés pour cet exercice.</translation>
    </message>
    <message>
        <source>Class mode: hide values</source>
        <translation>Mode classe : masquer les valeurs</translation>
    </message>
</context>
<context>
    <name>LevelsView</name>
    <message>
        <source>Show signal levels</source>
        <translation>Afficher les niveaux des signaux</translation>
    </message>
</context>
<context>
    <name>PredictLed</name>
    <message>
        <source>Predict %1</source>
        <translation>Prévoir %1</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay the last change</source>
        <translation>Rejouer le dernier changement</translation>
    </message>
    <message>
        <source>Stop the replay</source>
        <translation>Arrêter la relecture</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>temps de porte %1 sur %2</translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 %2. Product %3, binary %4</source>
        <translation>%1 %2. Produit %3, en binaire %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermé</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>%1 = %2, weight %3</source>
        <translation>%1 = %2, poids %3</translation>
    </message>
    <message>
        <source>settled after %1 gate delays in the last change</source>
        <translation>stabilisé après %1 temps de porte lors du dernier changement</translation>
    </message>
    <message>
        <source>%1 settles after at most %2 gate delays</source>
        <translation>%1 se stabilise après au plus %2 temps de propagation de porte</translation>
    </message>
    <message>
        <source>A%1 and B%2: %3</source>
        <translation>A%1 et B%2 : %3</translation>
    </message>
    <message>
        <source>Half adder: %1 + %2 = sum %3, carry %4</source>
        <translation>Demi-additionneur : %1 + %2 = somme %3, retenue %4</translation>
    </message>
    <message>
        <source>4-bit adder
X = %1
Y = %2
sum = %3, carry %4</source>
        <translation>Additionneur 4 bits
X = %1
Y = %2
somme = %3, retenue %4</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Exercises done</source>
        <translation>Exercices terminés</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>La vôtre</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Save the exercises</source>
        <translation>Enregistrer les exercices</translation>
    </message>
    <message>
        <source>exercises.csv</source>
        <translation>exercices.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 of %2 right in %3 min %4 s. Seed %5.</source>
        <translation>%1 sur %2 justes en %3 min %4 s. Graine %5.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 n’a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
</context>
<context>
    <name>SwitchKeys</name>
    <message>
        <source>Switch %1: click it, or type %2 then %3</source>
        <translation>Interrupteur %1 : cliquez dessus, ou tapez %2 puis %3</translation>
    </message>
</context>
<context>
    <name>TfBinMult</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplieurs binaires</translation>
    </message>
    <message>
        <source>Logic gates application: Binary multipliers.</source>
        <translation>Application des portes logiques : multiplieurs binaires.</translation>
    </message>
    <message>
        <source>Construction of combinational binary multipliers.
=================================================
- A bit of the multiplier is ANDed with each bit of the multiplicand in as many levels as there are bits in the multiplier.
- The binary output in each level of AND gates is added with the product.
For J multiplier bits &amp; K multiplicand bits, you need J×K AND gates and J−1 K-bit adders to produce a product of J+K bits.</source>
        <translation>Construction des multiplieurs binaires combinatoires.
=====================================================
- Un bit du multiplicateur passe par une porte ET avec chaque bit du multiplicande, sur autant de niveaux que le multiplicateur a de bits.
- La sortie binaire de chaque niveau de portes ET est ajoutée au produit.
Pour J bits de multiplicateur et K bits de multiplicande, il faut J×K portes ET et J−1 additionneurs de K bits pour un produit de J+K bits.</translation>
    </message>
    <message>
        <source>2x2-bits multiplier</source>
        <translation>Multiplieur 2x2 bits</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 4 x 2 = 8 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 4-bit-adder (1 FA).</source>
        <translation>Multiplieur binaire 4 bits par 2 bits.
======================================
- Les 4 bits du multiplicande passent par une porte ET avec chacun des 2 bits du multiplicateur sur 2 niveaux ; il faut 4 x 2 = 8 portes ET.
- La sortie de chaque niveau de portes ET est ajoutée au produit ; il faut 2 - 1 = 1 additionneur de 4 bits (1 AC).</translation>
    </message>
    <message>
        <source>4x2-bits multiplier</source>
        <translation>Multiplieur 4x2 bits</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 3 bits of the multiplier at 3 levels; need of 4 x 3 = 12 AND gates.
- The output in each level of AND gates is added with the product; need of 3 - 1 = 2 4-bit-adder (2 FA).</source>
        <translation>Multiplieur binaire 4 bits par 3 bits.
======================================
- Les 4 bits du multiplicande passent par une porte ET avec chacun des 3 bits du multiplicateur sur 3 niveaux ; il faut 4 x 3 = 12 portes ET.
- La sortie de chaque niveau de portes ET est ajoutée au produit ; il faut 3 - 1 = 2 additionneurs de 4 bits (2 AC).</translation>
    </message>
    <message>
        <source>4x3-bits multiplier</source>
        <translation>Multiplieur 4x3 bits</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.
=================================
- The 2 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 2 x 2 = 4 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 2-bit-adder (2 half-adders).</source>
        <translation>Multiplieur binaire 2 bits par 2 bits.
======================================
- Les 2 bits du multiplicande passent par une porte ET avec chacun des 2 bits du multiplicateur sur 2 niveaux ; il faut 2 x 2 = 4 portes ET.
- La sortie de chaque niveau de portes ET est ajoutée au produit ; il faut 2 - 1 = 1 additionneur de 2 bits (2 demi-additionneurs).</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Simulation électronique.</translation>
    </message>
    <message>
        <source>Using logic gates to make binary multiplier circuits.</source>
        <translation>Construire des circuits multiplieurs binaires avec des portes logiques.</translation>
    </message>
    <message>
        <source>Version 1.0 — written for the electronics classroom.</source>
        <translation>Version 1.0 — écrite pour le cours d’électronique.</translation>
    </message>
    <message>
        <source>About &quot;Pelmora&quot;</source>
        <translation>À propos de « Pelmora »</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Aide clavier</translation>
    </message>
    <message>
        <source>Space opens the circuit window of the focused button.</source>
        <translation>Espace ouvre la fenêtre du circuit du bouton sélectionné.</translation>
    </message>
    <message>
        <source>With a screen reader on, Tab goes on from the buttons into the explanations; Up and Down read them line by line.</source>
        <translation>Avec un lecteur d’écran, Tab passe des boutons aux explications ; Haut et Bas les lisent ligne par ligne.</translation>
    </message>
    <message>
        <source>F10 opens the menus; Alt pressed and released alone reaches the menu bar.</source>
        <translation>F10 ouvre les menus ; Alt pressée puis relâchée seule mène à la barre de menus.</translation>
    </message>
    <message>
        <source>Binary multipliers closed</source>
        <translation>Fermeture de Multiplieurs binaires</translation>
    </message>
</context>
<context>
    <name>TfBinMult22</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplieurs binaires</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.</source>
        <translation>Multiplieur binaire 2 bits par 2 bits.</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez un interrupteur pour alimenter son entrée.</translation>
    </message>
    <message>
        <source>2 by 2 bit multiplication:</source>
        <translation>Multiplication 2 bits par 2 bits :</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation> Hex </translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> Déc </translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfBinMult42</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplieurs binaires</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.</source>
        <translation>Multiplieur binaire 4 bits par 2 bits.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>AC 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez un interrupteur pour alimenter son entrée.</translation>
    </message>
    <message>
        <source>4 by 2 bit multiplication:</source>
        <translation>Multiplication 4 bits par 2 bits :</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation> Hex </translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> Déc </translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Nombre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Nombre 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfBinMult43</name>
    <message>
        <source>Binary multiplication</source>
        <translation>Multiplication binaire</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.</source>
        <translation>Multiplieur binaire 4 bits par 3 bits.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>AC 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Cliquez un interrupteur pour alimenter son entrée.</translation>
    </message>
    <message>
        <source>Multiplication.</source>
        <translation>Multiplication.</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Multiplicateur :</translation>
    </message>
    <message>
        <source>Multiplicand:</source>
        <translation>Multiplicande :</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Multiplicande</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binaire</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadécimal</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Impossible d’enregistrer l’image sous %1.</translation>
    </message>
    <message>
        <source>The name is too long: a file name may have at most %1 bytes, this one has %2.</source>
        <translation>Le nom est trop long : un nom de fichier peut compter au plus %1 octets, celui-ci en a %2.</translation>
    </message>
    <message>
        <source>A picture can be saved only with one of these suffixes: %1.</source>
        <translation>Une image ne peut être enregistrée qu’avec l’une de ces extensions : %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>L’image n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L’image n’a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>the adder</source>
        <translation>l’additionneur</translation>
    </message>
    <message>
        <source>the first adder</source>
        <translation>le premier additionneur</translation>
    </message>
    <message>
        <source>the second adder</source>
        <translation>le second additionneur</translation>
    </message>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs, l’alimentation = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V, un 0 constant = %1</translation>
    </message>
    <message>
        <source>the first half adder</source>
        <translation>le premier demi-additionneur</translation>
    </message>
    <message>
        <source>the second half adder</source>
        <translation>le second demi-additionneur</translation>
    </message>
    <message>
        <source>%1%2 from its switch</source>
        <translation>%1%2 venant de son interrupteur</translation>
    </message>
    <message>
        <source>sum bit %1 of %2</source>
        <translation>bit de somme %1 de %2</translation>
    </message>
    <message>
        <source>carry into %1</source>
        <translation>retenue vers %1</translation>
    </message>
    <message>
        <source>carry out of %1</source>
        <translation>retenue sortant de %1</translation>
    </message>
    <message>
        <source>sum of %1</source>
        <translation>somme de %1</translation>
    </message>
    <message>
        <source>carry of %1</source>
        <translation>retenue de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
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
        <translation>LED %1, allumée</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, éteinte</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Interrupteur %1</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Circuit</translation>
    </message>
</context>
<context>
    <name>exercises</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 est hors de 0 à %3</translation>
    </message>
    <message>
        <source>write it as &quot;%1&quot;</source>
        <translation>écrivez « %1 »</translation>
    </message>
    <message>
        <source>The product</source>
        <translation>Le produit</translation>
    </message>
    <message>
        <source>this circuit has no AND gate &quot;%1&quot;</source>
        <translation>ce circuit n’a pas de porte ET « %1 »</translation>
    </message>
    <message>
        <source>this circuit has no product bit &quot;%1&quot;</source>
        <translation>ce circuit n’a pas de bit de produit « %1 »</translation>
    </message>
    <message>
        <source>unknown exercise &quot;%1&quot;; use product, wire, switches or delay</source>
        <translation>exercice inconnu « %1 » ; utilisez product, wire, switches ou delay</translation>
    </message>
    <message>
        <source>The file holds no exercises.</source>
        <translation>Le fichier ne contient aucun exercice.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>screenreader</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, the letter and then the digit: %1.</source>
        <translation>Tapez le nom d’un interrupteur pour le basculer, la lettre puis le chiffre : %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Tab moves to the next control, Space presses the focused button.</source>
        <translation>Tab passe à l’élément suivant, Espace appuie sur le bouton sélectionné.</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Aide clavier</translation>
    </message>
</context>
</TS>
