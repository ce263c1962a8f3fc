<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChainText</name>
    <message>
        <source>%1, full adder %2</source>
        <translation>%1, additionneur complet %2</translation>
    </message>
    <message>
        <source>%1, full adders %2 to %3</source>
        <translation>%1, additionneurs complets %2 à %3</translation>
    </message>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>Chemin critique : %1 ; %n temps de propagation de porte</numerusform>
            <numerusform>Chemin critique : %1 ; %n temps de propagation de porte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>Dernier changement, depuis %1 : %2 ; %n temps de propagation de porte</numerusform>
            <numerusform>Dernier changement, depuis %1 : %2 ; %n temps de propagation de porte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CircuitAccess</name>
    <message>
        <source>LED %1, hidden</source>
        <translation>LED %1, masquée</translation>
    </message>
</context>
<context>
    <name>CircuitFacts</name>
    <message>
        <source>The circuit: %1.</source>
        <translation>Le circuit : %1.</translation>
    </message>
    <message>
        <source>%1 AND gates</source>
        <translation>%1 portes ET</translation>
    </message>
    <message>
        <source>one four-bit adder = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>un additionneur 4 bits = %2 additionneurs complets = %3 demi-additionneurs et %4 portes OU</translation>
    </message>
    <message>
        <source>%1 four-bit adders = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>%1 additionneurs 4 bits = %2 additionneurs complets = %3 demi-additionneurs et %4 portes OU</translation>
    </message>
    <message>
        <source>%1 half adders</source>
        <translation>%1 demi-additionneurs</translation>
    </message>
    <message>
        <source>longest path %1 gate delays</source>
        <translation>chemin le plus long %1 délais de porte</translation>
    </message>
    <message>
        <source>Find the slowest change</source>
        <translation>Trouver le changement le plus lent</translation>
    </message>
</context>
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
    <message>
        <source>Step through the replay</source>
        <translation>Relecture pas à pas</translation>
    </message>
</context>
<context>
    <name>Counting</name>
    <message>
        <source>One row every %1 s</source>
        <translation>Une ligne toutes les %1 s</translation>
    </message>
</context>
<context>
    <name>CriticalPathView</name>
    <message>
        <source>Show the critical path</source>
        <translation>Afficher le chemin critique</translation>
    </message>
    <message>
        <source>Critical path hidden</source>
        <translation>Chemin critique masqué</translation>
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
    <message>
        <source>Class mode is on: the circuit windows hide the signal levels, the replay, the probes and the value tooltips.</source>
        <translation>Le mode classe est activé : les fenêtres des circuits masquent les niveaux des signaux, la relecture, les sondes et les infobulles des valeurs.</translation>
    </message>
    <message>
        <source>C%1 predicted lit</source>
        <translation>C%1 prédit allumé</translation>
    </message>
    <message>
        <source>C%1 predicted dark</source>
        <translation>C%1 prédit éteint</translation>
    </message>
</context>
<context>
    <name>FactsBox</name>
    <message>
        <source>Circuit facts…</source>
        <translation>Caractéristiques du circuit…</translation>
    </message>
    <message>
        <source>The circuit: %1.</source>
        <translation>Le circuit : %1.</translation>
    </message>
    <message>
        <source>Gates by kind: %1 AND, %2 XOR and %3 OR, %4 in all.</source>
        <translation>Portes par type : %1 ET, %2 OU exclusif et %3 OU, %4 en tout.</translation>
    </message>
    <message>
        <source>Circuit facts</source>
        <translation>Caractéristiques du circuit</translation>
    </message>
</context>
<context>
    <name>InputTable</name>
    <message>
        <source>Count through every input</source>
        <translation>Parcourir toutes les entrées</translation>
    </message>
    <message>
        <source>Every input</source>
        <translation>Toutes les entrées</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>A binary</source>
        <translation>A en binaire</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B binary</source>
        <translation>B en binaire</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C binary</source>
        <translation>C en binaire</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Délais de porte</translation>
    </message>
    <message>
        <source>Pause counting</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Enregistrer le tableau</translation>
    </message>
    <message>
        <source>every-input.csv</source>
        <translation>toutes-les-entrees.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved: %1</source>
        <translation>Le tableau n’a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>InsideLevel</name>
    <message>
        <source>carry in</source>
        <translation>retenue entrante</translation>
    </message>
    <message>
        <source>carry out</source>
        <translation>retenue sortante</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>somme</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>retenue</translation>
    </message>
    <message>
        <source>sum of half adder 1</source>
        <translation>somme du demi-additionneur 1</translation>
    </message>
    <message>
        <source>carry into full adder 1, held at 0</source>
        <translation>retenue vers l’additionneur complet 1, fixée à 0</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2</source>
        <translation>retenue de l’additionneur complet %1 vers l’additionneur complet %2</translation>
    </message>
    <message>
        <source>carry out of full adder %1</source>
        <translation>retenue sortant de l’additionneur complet %1</translation>
    </message>
    <message>
        <source>%1 into full adder %2</source>
        <translation>%1 vers l’additionneur complet %2</translation>
    </message>
    <message>
        <source>sum of full adder %1</source>
        <translation>somme de l’additionneur complet %1</translation>
    </message>
    <message>
        <source>sum of half adder 1 into half adder 2</source>
        <translation>somme du demi-additionneur 1 vers le demi-additionneur 2</translation>
    </message>
    <message>
        <source>carry of half adder 1 into the OR gate</source>
        <translation>retenue du demi-additionneur 1 vers la porte OU</translation>
    </message>
    <message>
        <source>carry of half adder 2 into the OR gate</source>
        <translation>retenue du demi-additionneur 2 vers la porte OU</translation>
    </message>
</context>
<context>
    <name>InsidePart</name>
    <message>
        <source>Full adder %1: %2 + %3 + %4 = %5</source>
        <translation>Additionneur complet %1 : %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Half adder %1: %2 + %3 = %4</source>
        <translation>Demi-additionneur %1 : %2 + %3 = %4</translation>
    </message>
    <message>
        <source>XOR: %1, %2 gives %3</source>
        <translation>OU exclusif : %1, %2 donne %3</translation>
    </message>
    <message>
        <source>AND: %1, %2 gives %3</source>
        <translation>ET : %1, %2 donne %3</translation>
    </message>
    <message>
        <source>OR: %1, %2 gives %3</source>
        <translation>OU : %1, %2 donne %3</translation>
    </message>
    <message>
        <source>FA %1</source>
        <translation>AC %1</translation>
    </message>
</context>
<context>
    <name>InsideView</name>
    <message>
        <source>Next block</source>
        <translation>Bloc suivant</translation>
    </message>
    <message>
        <source>Previous block</source>
        <translation>Bloc précédent</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Remonter d’un niveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Inside %1</source>
        <translation>Intérieur de %1</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>temps de porte %1 sur %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Aide clavier</translation>
    </message>
    <message>
        <source>Tab moves through the parts, the least significant first, and Enter opens the focused adder.</source>
        <translation>Tab parcourt les éléments, le moins significatif d’abord, et Entrée ouvre l’additionneur qui a le focus.</translation>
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
    <name>LookInside</name>
    <message>
        <source>Look inside</source>
        <translation>Voir l’intérieur</translation>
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
        <translation>Opérande %1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>Type a whole number from 0 to %1, or 0x0 to 0x%2 in hexadecimal.</source>
        <translation>Tapez un nombre entier de 0 à %1, ou de 0x0 à 0x%2 en hexadécimal.</translation>
    </message>
</context>
<context>
    <name>PartNames</name>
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
        <source>the 4-bit adder</source>
        <translation>l'additionneur 4 bits</translation>
    </message>
    <message>
        <source>the first 4-bit adder</source>
        <translation>le premier additionneur 4 bits</translation>
    </message>
    <message>
        <source>the second 4-bit adder</source>
        <translation>le second additionneur 4 bits</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>AC 4 bits</translation>
    </message>
    <message>
        <source>first 4-bit FA</source>
        <translation>premier AC 4 bits</translation>
    </message>
    <message>
        <source>second 4-bit FA</source>
        <translation>second AC 4 bits</translation>
    </message>
    <message>
        <source>Adder %1</source>
        <translation>Additionneur %1</translation>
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
        <source>first half adder</source>
        <translation>premier demi-additionneur</translation>
    </message>
    <message>
        <source>second half adder</source>
        <translation>second demi-additionneur</translation>
    </message>
    <message>
        <source>half adder %1</source>
        <translation>demi-additionneur %1</translation>
    </message>
    <message>
        <source>Half adder %1</source>
        <translation>Demi-additionneur %1</translation>
    </message>
    <message>
        <source>full adder %1</source>
        <translation>additionneur complet %1</translation>
    </message>
    <message>
        <source>4-bit adder</source>
        <translation>Additionneur 4 bits</translation>
    </message>
    <message>
        <source>Half adder</source>
        <translation>Demi-additionneur</translation>
    </message>
    <message>
        <source>A%1 and B%2</source>
        <translation>A%1 et B%2</translation>
    </message>
    <message>
        <source>AND gate of A%1 and B%2</source>
        <translation>porte ET de A%1 et B%2</translation>
    </message>
</context>
<context>
    <name>PictureSpeech</name>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 enregistré dans %2</translation>
    </message>
    <message>
        <source>Ctrl+P or Return prints; Tab reaches the Print button.</source>
        <translation>Ctrl+P ou Entrée imprime ; Tab atteint le bouton Imprimer.</translation>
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
    <name>ProbedWires</name>
    <message>
        <source>Remove from the timing diagram</source>
        <translation>Retirer du chronogramme</translation>
    </message>
    <message>
        <source>Add to the timing diagram</source>
        <translation>Ajouter au chronogramme</translation>
    </message>
    <message>
        <source>%1 added to the timing diagram as probe %2</source>
        <translation>%1 ajouté au chronogramme comme sonde %2</translation>
    </message>
    <message>
        <source>%1 removed from the timing diagram</source>
        <translation>%1 retiré du chronogramme</translation>
    </message>
</context>
<context>
    <name>ProjectorColours</name>
    <message>
        <source>Projector colours</source>
        <translation>Couleurs pour projecteur</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Signal levels shown</source>
        <translation>Niveaux des signaux affichés</translation>
    </message>
    <message>
        <source>Signal levels hidden</source>
        <translation>Niveaux des signaux masqués</translation>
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
    <message>
        <source>Step one gate delay forward</source>
        <translation>Avancer d’un délai de porte</translation>
    </message>
    <message>
        <source>Step one gate delay back</source>
        <translation>Reculer d’un délai de porte</translation>
    </message>
    <message>
        <source>Go to the change</source>
        <translation>Aller au changement</translation>
    </message>
    <message>
        <source>Go to the settled state</source>
        <translation>Aller à l’état stable</translation>
    </message>
    <message>
        <source>Pause or resume the replay</source>
        <translation>Mettre en pause ou reprendre la relecture</translation>
    </message>
</context>
<context>
    <name>ReplaySpeech</name>
    <message>
        <source>%1 has a glitch</source>
        <translation>%1 a une impulsion parasite</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 monte à 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 descend à 0</translation>
    </message>
    <message>
        <source>no LED changes; signals changing inside: %1</source>
        <translation>aucune LED ne change ; signaux qui changent à l&apos;intérieur : %1</translation>
    </message>
    <message>
        <source>nothing changes</source>
        <translation>rien ne change</translation>
    </message>
    <message>
        <source>Delay %1: %2.</source>
        <translation>Temps %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; the product did not change.</source>
        <translation>
            <numerusform>Stable après %n temps de propagation de porte ; le produit n&apos;a pas changé.</numerusform>
            <numerusform>Stable après %n temps de propagation de porte ; le produit n&apos;a pas changé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; C%1 settled last.</source>
        <translation>
            <numerusform>Stable après %n temps de propagation de porte ; C%1 s&apos;est stabilisé en dernier.</numerusform>
            <numerusform>Stable après %n temps de propagation de porte ; C%1 s&apos;est stabilisé en dernier.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResetActions</name>
    <message>
        <source>Open all switches</source>
        <translation>Ouvrir tous les interrupteurs</translation>
    </message>
    <message>
        <source>Keep the switches when I come back</source>
        <translation>Garder les interrupteurs à mon retour</translation>
    </message>
</context>
<context>
    <name>SignalTable</name>
    <message>
        <source>Signals</source>
        <translation>Signaux</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Computed by</source>
        <translation>Calculé par</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Settled after</source>
        <translation>Stable après</translation>
    </message>
    <message>
        <source>Read the signals</source>
        <translation>Lire les signaux</translation>
    </message>
    <message>
        <source>switch %1%2</source>
        <translation>interrupteur %1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n gate delays</source>
        <translation>
            <numerusform>%n temps de propagation de porte</numerusform>
            <numerusform>%n temps de propagation de porte</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>settled after %n gate delays in the last change</source>
        <translation>
            <numerusform>stabilisé après %n temps de porte lors du dernier changement</numerusform>
            <numerusform>stabilisé après %n temps de porte lors du dernier changement</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>%1 se stabilise après au plus %n temps de propagation de porte</numerusform>
            <numerusform>%1 se stabilise après au plus %n temps de propagation de porte</numerusform>
        </translation>
    </message>
    <message>
        <source>The display shows %1 times %2 equals %3, from before; all switches are open.</source>
        <translation>L&apos;affichage montre %1 fois %2 égale %3, d&apos;avant ; tous les interrupteurs sont ouverts.</translation>
    </message>
    <message>
        <source>4-bit adder, X = %1, Y = %2, sum = %3, carry %4</source>
        <translation>Additionneur 4 bits, X = %1, Y = %2, somme = %3, retenue %4</translation>
    </message>
    <message>
        <source>%1 %2. Product hidden.</source>
        <translation>%1 %2. Produit masqué.</translation>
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
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>No switch %1 in this window; its switches are %2.</source>
        <translation>Pas d&apos;interrupteur %1 dans cette fenêtre ; ses interrupteurs sont %2.</translation>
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
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Chronogramme</translation>
    </message>
    <message>
        <source> until delay %1, then %2</source>
        <translation> jusqu’au délai %1, puis %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Probe %1, %2</source>
        <translation>Sonde %1, %2</translation>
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
    <message numerus="yes">
        <source>The name is too long: a file name may have at most %n bytes, this one has %1.</source>
        <translation>
            <numerusform>Le nom est trop long : un nom de fichier peut compter au plus %n octet, celui-ci en a %1.</numerusform>
            <numerusform>Le nom est trop long : un nom de fichier peut compter au plus %n octets, celui-ci en a %1.</numerusform>
        </translation>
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
    <message>
        <source>Press F11 or Esc to leave full screen</source>
        <translation>Appuyez sur F11 ou Échap pour quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs, l’alimentation = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V, un 0 constant = %1</translation>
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
    <message>
        <source>carry into full adder 1 of %1, held at 0</source>
        <translation>retenue entrant dans l&apos;additionneur complet 1 de %1, maintenue à 0</translation>
    </message>
    <message>
        <source>carry out of full adder 4 of %1</source>
        <translation>retenue sortant de l&apos;additionneur complet 4 de %1</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2 of %3</source>
        <translation>retenue de l&apos;additionneur complet %1 vers l&apos;additionneur complet %2 de %3</translation>
    </message>
    <message>
        <source>sum of the first half adder in full adder %1 of %2</source>
        <translation>somme du premier demi-additionneur dans l&apos;additionneur complet %1 de %2</translation>
    </message>
    <message>
        <source>carry of the first half adder in full adder %1 of %2</source>
        <translation>retenue du premier demi-additionneur dans l&apos;additionneur complet %1 de %2</translation>
    </message>
    <message>
        <source>carry of the second half adder in full adder %1 of %2</source>
        <translation>retenue du second demi-additionneur dans l&apos;additionneur complet %1 de %2</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Show the working</source>
        <translation>Afficher le calcul posé</translation>
    </message>
    <message>
        <source>Type A as a number</source>
        <translation>Saisir A en nombre</translation>
    </message>
    <message>
        <source>Type B as a number</source>
        <translation>Saisir B en nombre</translation>
    </message>
    <message>
        <source>The working shown</source>
        <translation>Calcul posé affiché</translation>
    </message>
    <message>
        <source>The working hidden</source>
        <translation>Calcul posé masqué</translation>
    </message>
</context>
<context>
    <name>WorkingPanel</name>
    <message>
        <source>&amp;A:</source>
        <translation>&amp;A :</translation>
    </message>
    <message>
        <source>&amp;B:</source>
        <translation>&amp;B :</translation>
    </message>
</context>
<context>
    <name>WorkingTable</name>
    <message>
        <source>The working</source>
        <translation>Le calcul posé</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Times A</source>
        <translation>Fois A</translation>
    </message>
    <message>
        <source>Row A%1 times B</source>
        <translation>Ligne A%1 fois B</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>Retenues</translation>
    </message>
    <message>
        <source>Carries of adder %1</source>
        <translation>Retenues de l’additionneur %1</translation>
    </message>
    <message>
        <source>Product C</source>
        <translation>Produit C</translation>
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
    <name>commandline</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Exercise sets come from seed N, so a whole class gets the same set.</source>
        <translation>Les séries d&apos;exercices viennent de la graine N : toute une classe reçoit la même série.</translation>
    </message>
    <message>
        <source>Exercise sets come from FILE, one exercise a line.</source>
        <translation>Les séries d&apos;exercices viennent de FILE, un exercice par ligne.</translation>
    </message>
    <message>
        <source>Class mode: no signal levels, probes, value tooltips or replay.</source>
        <translation>Mode classe : ni niveaux des signaux, ni sondes, ni infobulles des valeurs, ni relecture.</translation>
    </message>
    <message>
        <source>See how binary multipliers are built from AND gates and adders.</source>
        <translation>Montre comment les multiplieurs binaires sont faits de portes ET et d&apos;additionneurs.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, work as in every Qt program.</source>
        <translation>Les options propres à Qt, comme -platform et -style, marchent comme dans tout programme Qt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for %2: give a whole number from 1 to %3.</source>
        <translation>Valeur « %1 » invalide pour %2 : donnez un nombre entier de 1 à %3.</translation>
    </message>
    <message>
        <source>Missing file name after %1.</source>
        <translation>Nom de fichier manquant après %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour en savoir plus.</translation>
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
<context>
    <name>startup</name>
    <message>
        <source>cannot open a display: DISPLAY is not set.</source>
        <translation>impossible d’ouvrir un affichage : DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;.</source>
        <translation>impossible d’ouvrir l’affichage &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Start it from a desktop session, or see the README for running it without one.</source>
        <translation>Lancez-le depuis une session de bureau, ou voyez dans le README comment le faire tourner sans.</translation>
    </message>
</context>
</TS>
