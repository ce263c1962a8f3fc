<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChainText</name>
    <message>
        <source>%1, full adder %2</source>
        <translation>%1, somador completo %2</translation>
    </message>
    <message>
        <source>%1, full adders %2 to %3</source>
        <translation>%1, somadores completos %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>Caminho crítico: %1; %n atraso de porta</numerusform>
            <numerusform>Caminho crítico: %1; %n atrasos de porta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>Última mudança, a partir de %1: %2; %n atraso de porta</numerusform>
            <numerusform>Última mudança, a partir de %1: %2; %n atrasos de porta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CircuitAccess</name>
    <message>
        <source>LED %1, hidden</source>
        <translation>LED %1, oculto</translation>
    </message>
</context>
<context>
    <name>CircuitFacts</name>
    <message>
        <source>The circuit: %1.</source>
        <translation>O circuito: %1.</translation>
    </message>
    <message>
        <source>%1 AND gates</source>
        <translation>%1 portas E</translation>
    </message>
    <message>
        <source>one four-bit adder = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>um somador de quatro bits = %2 somadores completos = %3 meio-somadores e %4 portas OU</translation>
    </message>
    <message>
        <source>%1 four-bit adders = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>%1 somadores de quatro bits = %2 somadores completos = %3 meio-somadores e %4 portas OU</translation>
    </message>
    <message>
        <source>%1 half adders</source>
        <translation>%1 meio-somadores</translation>
    </message>
    <message>
        <source>longest path %1 gate delays</source>
        <translation>caminho mais longo %1 atrasos de porta</translation>
    </message>
    <message>
        <source>Find the slowest change</source>
        <translation>Encontrar a mudança mais lenta</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, for example A then 1. N reads the numbers, F1 lists all keys.</source>
        <translation>Digite o nome de uma chave para alterná-la, por exemplo A e depois 1. N lê os números, F1 lista todas as teclas.</translation>
    </message>
    <message>
        <source>Read the numbers</source>
        <translation>Ler os números</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ajuda do teclado</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Step through the replay</source>
        <translation>Repetição passo a passo</translation>
    </message>
</context>
<context>
    <name>Counting</name>
    <message>
        <source>One row every %1 s</source>
        <translation>Uma linha a cada %1 s</translation>
    </message>
</context>
<context>
    <name>CriticalPathView</name>
    <message>
        <source>Show the critical path</source>
        <translation>Mostrar o caminho crítico</translation>
    </message>
    <message>
        <source>Critical path hidden</source>
        <translation>Caminho crítico oculto</translation>
    </message>
</context>
<context>
    <name>ExerciseMode</name>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Load exercises…</source>
        <translation>Carregar exercícios…</translation>
    </message>
    <message>
        <source>Check the answer, then the next exercise</source>
        <translation>Conferir a resposta, depois o próximo exercício</translation>
    </message>
    <message>
        <source>End the exercises</source>
        <translation>Encerrar os exercícios</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>Load exercises</source>
        <translation>Carregar exercícios</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × %2, the outlined wire</source>
        <translation>%1 × %2, o fio destacado</translation>
    </message>
    <message>
        <source>switches for %1</source>
        <translation>chaves para %1</translation>
    </message>
    <message>
        <source>%1 × %2, delay of C%3</source>
        <translation>%1 × %2, atraso de C%3</translation>
    </message>
    <message>
        <source>Exercise %1 of %2:</source>
        <translation>Exercício %1 de %2:</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Click the product LEDs you expect to light, then press Enter.</source>
        <translation>%1 %2 × %3. Clique nos LEDs do produto que você espera que acendam e pressione Enter.</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Is this wire 0 or 1? Type 0 or 1, then press Enter.</source>
        <translation>%1 %2 × %3. Este fio está em 0 ou 1? Digite 0 ou 1 e pressione Enter.</translation>
    </message>
    <message>
        <source>%1 Which switches give %2? Set them, then press Enter.</source>
        <translation>%1 Quais chaves dão %2? Ajuste-as e pressione Enter.</translation>
    </message>
    <message>
        <source>%1 %2 × %3, all switches set at once. How many gate delays until C%4 settles? Type the number, then press Enter.</source>
        <translation>%1 %2 × %3, todas as chaves de uma vez. Quantos atrasos de porta até C%4 estabilizar? Digite o número e pressione Enter.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Sua resposta: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Digite primeiro sua resposta.</translation>
    </message>
    <message>
        <source>%1 predicted %2, is %3: %4.</source>
        <translation>%1 previsto %2, está %3: %4.</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>aceso</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Certo.</translation>
    </message>
    <message>
        <source>Wrong; the answer is %1.</source>
        <translation>Errado; a resposta é %1.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 de %2 certos.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3 %4 Enter: next exercise, Escape: end.</source>
        <translation>Exercício %1 de %2: %3 %4 Enter: próximo exercício, Esc: encerrar.</translation>
    </message>
    <message>
        <source>The switches are set for this exercise.</source>
        <translation>As chaves estão fixas neste exercício.</translation>
    </message>
    <message>
        <source>Class mode: hide values</source>
        <translation>Modo turma: ocultar valores</translation>
    </message>
    <message>
        <source>Class mode is on: the circuit windows hide the signal levels, the replay, the probes and the value tooltips.</source>
        <translation>O modo turma está ativado: as janelas dos circuitos ocultam os níveis de sinal, a repetição, as sondas e as dicas com valores.</translation>
    </message>
    <message>
        <source>C%1 predicted lit</source>
        <translation>C%1 previsto aceso</translation>
    </message>
    <message>
        <source>C%1 predicted dark</source>
        <translation>C%1 previsto apagado</translation>
    </message>
</context>
<context>
    <name>FactsBox</name>
    <message>
        <source>Circuit facts…</source>
        <translation>Dados do circuito…</translation>
    </message>
    <message>
        <source>The circuit: %1.</source>
        <translation>O circuito: %1.</translation>
    </message>
    <message>
        <source>Gates by kind: %1 AND, %2 XOR and %3 OR, %4 in all.</source>
        <translation>Portas por tipo: %1 E, %2 XOU e %3 OU, %4 no total.</translation>
    </message>
    <message>
        <source>Circuit facts</source>
        <translation>Dados do circuito</translation>
    </message>
</context>
<context>
    <name>InputTable</name>
    <message>
        <source>Count through every input</source>
        <translation>Percorrer todas as entradas</translation>
    </message>
    <message>
        <source>Every input</source>
        <translation>Todas as entradas</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar a tabela</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Salvar como CSV…</translation>
    </message>
    <message>
        <source>A binary</source>
        <translation>A em binário</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B binary</source>
        <translation>B em binário</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C binary</source>
        <translation>C em binário</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Atrasos de porta</translation>
    </message>
    <message>
        <source>Pause counting</source>
        <translation>Pausar a contagem</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Salvar a tabela</translation>
    </message>
    <message>
        <source>every-input.csv</source>
        <translation>todas-as-entradas.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved: %1</source>
        <translation>Não foi possível salvar a tabela: %1</translation>
    </message>
</context>
<context>
    <name>InsideLevel</name>
    <message>
        <source>carry in</source>
        <translation>vai-um de entrada</translation>
    </message>
    <message>
        <source>carry out</source>
        <translation>vai-um de saída</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>soma</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>vai-um</translation>
    </message>
    <message>
        <source>sum of half adder 1</source>
        <translation>soma do meio-somador 1</translation>
    </message>
    <message>
        <source>carry into full adder 1, held at 0</source>
        <translation>vai-um para o somador completo 1, fixo em 0</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2</source>
        <translation>vai-um do somador completo %1 para o somador completo %2</translation>
    </message>
    <message>
        <source>carry out of full adder %1</source>
        <translation>vai-um de saída do somador completo %1</translation>
    </message>
    <message>
        <source>%1 into full adder %2</source>
        <translation>%1 para o somador completo %2</translation>
    </message>
    <message>
        <source>sum of full adder %1</source>
        <translation>soma do somador completo %1</translation>
    </message>
    <message>
        <source>sum of half adder 1 into half adder 2</source>
        <translation>soma do meio-somador 1 para o meio-somador 2</translation>
    </message>
    <message>
        <source>carry of half adder 1 into the OR gate</source>
        <translation>vai-um do meio-somador 1 para a porta OR</translation>
    </message>
    <message>
        <source>carry of half adder 2 into the OR gate</source>
        <translation>vai-um do meio-somador 2 para a porta OR</translation>
    </message>
</context>
<context>
    <name>InsidePart</name>
    <message>
        <source>Full adder %1: %2 + %3 + %4 = %5</source>
        <translation>Somador completo %1: %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Half adder %1: %2 + %3 = %4</source>
        <translation>Meio-somador %1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>XOR: %1, %2 gives %3</source>
        <translation>XOR: %1, %2 dá %3</translation>
    </message>
    <message>
        <source>AND: %1, %2 gives %3</source>
        <translation>AND: %1, %2 dá %3</translation>
    </message>
    <message>
        <source>OR: %1, %2 gives %3</source>
        <translation>OR: %1, %2 dá %3</translation>
    </message>
    <message>
        <source>FA %1</source>
        <translation>SC %1</translation>
    </message>
</context>
<context>
    <name>InsideView</name>
    <message>
        <source>Next block</source>
        <translation>Próximo bloco</translation>
    </message>
    <message>
        <source>Previous block</source>
        <translation>Bloco anterior</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Subir um nível</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Inside %1</source>
        <translation>Interior de %1</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>atraso de porta %1 de %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ajuda do teclado</translation>
    </message>
    <message>
        <source>Tab moves through the parts, the least significant first, and Enter opens the focused adder.</source>
        <translation>Tab percorre as partes, a menos significativa primeiro, e Enter abre o somador em foco.</translation>
    </message>
</context>
<context>
    <name>LevelsView</name>
    <message>
        <source>Show signal levels</source>
        <translation>Mostrar os níveis de sinal</translation>
    </message>
</context>
<context>
    <name>LookInside</name>
    <message>
        <source>Look inside</source>
        <translation>Ver o interior</translation>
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
        <translation>Operando %1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 a %1</translation>
    </message>
    <message>
        <source>Type a whole number from 0 to %1, or 0x0 to 0x%2 in hexadecimal.</source>
        <translation>Digite um número inteiro de 0 a %1, ou de 0x0 a 0x%2 em hexadecimal.</translation>
    </message>
</context>
<context>
    <name>PartNames</name>
    <message>
        <source>the adder</source>
        <translation>o somador</translation>
    </message>
    <message>
        <source>the first adder</source>
        <translation>o primeiro somador</translation>
    </message>
    <message>
        <source>the second adder</source>
        <translation>o segundo somador</translation>
    </message>
    <message>
        <source>the 4-bit adder</source>
        <translation>o somador de 4 bits</translation>
    </message>
    <message>
        <source>the first 4-bit adder</source>
        <translation>o primeiro somador de 4 bits</translation>
    </message>
    <message>
        <source>the second 4-bit adder</source>
        <translation>o segundo somador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>SC 4 bits</translation>
    </message>
    <message>
        <source>first 4-bit FA</source>
        <translation>primeiro SC 4 bits</translation>
    </message>
    <message>
        <source>second 4-bit FA</source>
        <translation>segundo SC 4 bits</translation>
    </message>
    <message>
        <source>Adder %1</source>
        <translation>Somador %1</translation>
    </message>
    <message>
        <source>the first half adder</source>
        <translation>o primeiro meio-somador</translation>
    </message>
    <message>
        <source>the second half adder</source>
        <translation>o segundo meio-somador</translation>
    </message>
    <message>
        <source>first half adder</source>
        <translation>primeiro meio-somador</translation>
    </message>
    <message>
        <source>second half adder</source>
        <translation>segundo meio-somador</translation>
    </message>
    <message>
        <source>half adder %1</source>
        <translation>meio-somador %1</translation>
    </message>
    <message>
        <source>Half adder %1</source>
        <translation>Meio somador %1</translation>
    </message>
    <message>
        <source>full adder %1</source>
        <translation>somador completo %1</translation>
    </message>
    <message>
        <source>4-bit adder</source>
        <translation>Somador de 4 bits</translation>
    </message>
    <message>
        <source>Half adder</source>
        <translation>Meio-somador</translation>
    </message>
    <message>
        <source>A%1 and B%2</source>
        <translation>A%1 e B%2</translation>
    </message>
    <message>
        <source>AND gate of A%1 and B%2</source>
        <translation>porta E de A%1 e B%2</translation>
    </message>
</context>
<context>
    <name>PictureSpeech</name>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 salvo em %2</translation>
    </message>
    <message>
        <source>Ctrl+P or Return prints; Tab reaches the Print button.</source>
        <translation>Ctrl+P ou Enter imprime; Tab chega ao botão Imprimir.</translation>
    </message>
</context>
<context>
    <name>PredictLed</name>
    <message>
        <source>Predict %1</source>
        <translation>Prever %1</translation>
    </message>
</context>
<context>
    <name>ProbedWires</name>
    <message>
        <source>Remove from the timing diagram</source>
        <translation>Remover do diagrama de tempo</translation>
    </message>
    <message>
        <source>Add to the timing diagram</source>
        <translation>Adicionar ao diagrama de tempo</translation>
    </message>
    <message>
        <source>%1 added to the timing diagram as probe %2</source>
        <translation>%1 adicionado ao diagrama de tempo como ponta de prova %2</translation>
    </message>
    <message>
        <source>%1 removed from the timing diagram</source>
        <translation>%1 removido do diagrama de tempo</translation>
    </message>
</context>
<context>
    <name>ProjectorColours</name>
    <message>
        <source>Projector colours</source>
        <translation>Cores para projetor</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Signal levels shown</source>
        <translation>Níveis de sinal mostrados</translation>
    </message>
    <message>
        <source>Signal levels hidden</source>
        <translation>Níveis de sinal ocultos</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay the last change</source>
        <translation>Repetir a última mudança</translation>
    </message>
    <message>
        <source>Stop the replay</source>
        <translation>Parar a repetição</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>atraso de porta %1 de %2</translation>
    </message>
    <message>
        <source>Step one gate delay forward</source>
        <translation>Avançar um atraso de porta</translation>
    </message>
    <message>
        <source>Step one gate delay back</source>
        <translation>Voltar um atraso de porta</translation>
    </message>
    <message>
        <source>Go to the change</source>
        <translation>Ir para a mudança</translation>
    </message>
    <message>
        <source>Go to the settled state</source>
        <translation>Ir para o estado estável</translation>
    </message>
    <message>
        <source>Pause or resume the replay</source>
        <translation>Pausar ou retomar a reprodução</translation>
    </message>
</context>
<context>
    <name>ReplaySpeech</name>
    <message>
        <source>%1 has a glitch</source>
        <translation>%1 tem um pulso espúrio</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 sobe para 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 desce para 0</translation>
    </message>
    <message>
        <source>no LED changes; signals changing inside: %1</source>
        <translation>nenhum LED muda; sinais que mudam por dentro: %1</translation>
    </message>
    <message>
        <source>nothing changes</source>
        <translation>nada muda</translation>
    </message>
    <message>
        <source>Delay %1: %2.</source>
        <translation>Atraso %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; the product did not change.</source>
        <translation>
            <numerusform>Estável após %n atraso de porta; o produto não mudou.</numerusform>
            <numerusform>Estável após %n atrasos de porta; o produto não mudou.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; C%1 settled last.</source>
        <translation>
            <numerusform>Estável após %n atraso de porta; C%1 se estabilizou por último.</numerusform>
            <numerusform>Estável após %n atrasos de porta; C%1 se estabilizou por último.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResetActions</name>
    <message>
        <source>Open all switches</source>
        <translation>Abrir todas as chaves</translation>
    </message>
    <message>
        <source>Keep the switches when I come back</source>
        <translation>Manter as chaves quando eu voltar</translation>
    </message>
</context>
<context>
    <name>SignalTable</name>
    <message>
        <source>Signals</source>
        <translation>Sinais</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Computed by</source>
        <translation>Calculado por</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Settled after</source>
        <translation>Estável após</translation>
    </message>
    <message>
        <source>Read the signals</source>
        <translation>Ler os sinais</translation>
    </message>
    <message>
        <source>switch %1%2</source>
        <translation>chave %1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n gate delays</source>
        <translation>
            <numerusform>%n atraso de porta</numerusform>
            <numerusform>%n atrasos de porta</numerusform>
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
        <translation>%1 %2. Produto %3, em binário %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fechada</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aberta</translation>
    </message>
    <message>
        <source>%1 = %2, weight %3</source>
        <translation>%1 = %2, peso %3</translation>
    </message>
    <message>
        <source>Half adder: %1 + %2 = sum %3, carry %4</source>
        <translation>Meio-somador: %1 + %2 = soma %3, vai-um %4</translation>
    </message>
    <message>
        <source>4-bit adder
X = %1
Y = %2
sum = %3, carry %4</source>
        <translation>Somador de 4 bits
X = %1
Y = %2
soma = %3, vai-um %4</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message numerus="yes">
        <source>settled after %n gate delays in the last change</source>
        <translation>
            <numerusform>estável após %n atraso de porta na última mudança</numerusform>
            <numerusform>estável após %n atrasos de porta na última mudança</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>%1 se estabiliza após no máximo %n atraso de porta</numerusform>
            <numerusform>%1 se estabiliza após no máximo %n atrasos de porta</numerusform>
        </translation>
    </message>
    <message>
        <source>The display shows %1 times %2 equals %3, from before; all switches are open.</source>
        <translation>O mostrador exibe %1 vezes %2 igual a %3, de antes; todas as chaves estão abertas.</translation>
    </message>
    <message>
        <source>4-bit adder, X = %1, Y = %2, sum = %3, carry %4</source>
        <translation>Somador de 4 bits, X = %1, Y = %2, soma = %3, vai-um %4</translation>
    </message>
    <message>
        <source>%1 %2. Product hidden.</source>
        <translation>%1 %2. Produto oculto.</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Exercises done</source>
        <translation>Exercícios feitos</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>A sua</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Salvar como CSV…</translation>
    </message>
    <message>
        <source>Save the exercises</source>
        <translation>Salvar os exercícios</translation>
    </message>
    <message>
        <source>exercises.csv</source>
        <translation>exercicios.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 of %2 right in %3 min %4 s. Seed %5.</source>
        <translation>%1 de %2 certos em %3 min %4 s. Semente %5.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
</context>
<context>
    <name>SwitchKeys</name>
    <message>
        <source>Switch %1: click it, or type %2 then %3</source>
        <translation>Chave %1: clique nela, ou digite %2 e depois %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>No switch %1 in this window; its switches are %2.</source>
        <translation>Não há chave %1 nesta janela; as chaves dela são %2.</translation>
    </message>
</context>
<context>
    <name>TfBinMult</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplicadores binários</translation>
    </message>
    <message>
        <source>Logic gates application: Binary multipliers.</source>
        <translation>Aplicação das portas lógicas: multiplicadores binários.</translation>
    </message>
    <message>
        <source>Construction of combinational binary multipliers.
=================================================
- A bit of the multiplier is ANDed with each bit of the multiplicand in as many levels as there are bits in the multiplier.
- The binary output in each level of AND gates is added with the product.
For J multiplier bits &amp; K multiplicand bits, you need J×K AND gates and J−1 K-bit adders to produce a product of J+K bits.</source>
        <translation>Construção de multiplicadores binários combinacionais.
======================================================
- Cada bit do multiplicador passa por uma porta AND com cada bit do multiplicando, em tantos níveis quantos são os bits do multiplicador.
- A saída binária de cada nível de portas AND é somada ao produto.
Para J bits de multiplicador e K bits de multiplicando, são necessárias J×K portas AND e J−1 somadores de K bits para um produto de J+K bits.</translation>
    </message>
    <message>
        <source>2x2-bits multiplier</source>
        <translation>Multiplicador 2x2 bits</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 4 x 2 = 8 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 4-bit-adder (1 FA).</source>
        <translation>Multiplicador binário de 4 bits por 2 bits.
===========================================
- Os 4 bits do multiplicando passam por uma porta AND com cada um dos 2 bits do multiplicador em 2 níveis; são necessárias 4 x 2 = 8 portas AND.
- A saída de cada nível de portas AND é somada ao produto; é necessário 2 - 1 = 1 somador de 4 bits (1 SC).</translation>
    </message>
    <message>
        <source>4x2-bits multiplier</source>
        <translation>Multiplicador 4x2 bits</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 3 bits of the multiplier at 3 levels; need of 4 x 3 = 12 AND gates.
- The output in each level of AND gates is added with the product; need of 3 - 1 = 2 4-bit-adder (2 FA).</source>
        <translation>Multiplicador binário de 4 bits por 3 bits.
===========================================
- Os 4 bits do multiplicando passam por uma porta AND com cada um dos 3 bits do multiplicador em 3 níveis; são necessárias 4 x 3 = 12 portas AND.
- A saída de cada nível de portas AND é somada ao produto; são necessários 3 - 1 = 2 somadores de 4 bits (2 SC).</translation>
    </message>
    <message>
        <source>4x3-bits multiplier</source>
        <translation>Multiplicador 4x3 bits</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.
=================================
- The 2 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 2 x 2 = 4 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 2-bit-adder (2 half-adders).</source>
        <translation>Multiplicador binário de 2 bits por 2 bits.
===========================================
- Os 2 bits do multiplicando passam por uma porta AND com cada um dos 2 bits do multiplicador em 2 níveis; são necessárias 2 x 2 = 4 portas AND.
- A saída de cada nível de portas AND é somada ao produto; é necessário 2 - 1 = 1 somador de 2 bits (2 meios-somadores).</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Simulação eletrônica.</translation>
    </message>
    <message>
        <source>Using logic gates to make binary multiplier circuits.</source>
        <translation>Construir circuitos multiplicadores binários com portas lógicas.</translation>
    </message>
    <message>
        <source>Version 1.0 — written for the electronics classroom.</source>
        <translation>Versão 1.0 — escrita para a aula de eletrônica.</translation>
    </message>
    <message>
        <source>About &quot;Pelmora&quot;</source>
        <translation>Sobre “Pelmora”</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ajuda do teclado</translation>
    </message>
    <message>
        <source>Space opens the circuit window of the focused button.</source>
        <translation>Espaço abre a janela do circuito do botão em foco.</translation>
    </message>
    <message>
        <source>With a screen reader on, Tab goes on from the buttons into the explanations; Up and Down read them line by line.</source>
        <translation>Com um leitor de tela, Tab passa dos botões para as explicações; as setas para cima e para baixo as leem linha por linha.</translation>
    </message>
    <message>
        <source>F10 opens the menus; Alt pressed and released alone reaches the menu bar.</source>
        <translation>F10 abre os menus; pressionar e soltar só Alt leva à barra de menus.</translation>
    </message>
    <message>
        <source>Binary multipliers closed</source>
        <translation>Fechando Multiplicadores binários</translation>
    </message>
</context>
<context>
    <name>TfBinMult22</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplicadores binários</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.</source>
        <translation>Multiplicador binário de 2 bits por 2 bits.</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Clique nas chaves para energizar as entradas.</translation>
    </message>
    <message>
        <source>2 by 2 bit multiplication:</source>
        <translation>Multiplicação de 2 por 2 bits:</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation> Hex </translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> Dec </translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfBinMult42</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplicadores binários</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.</source>
        <translation>Multiplicador binário de 4 bits por 2 bits.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>SC 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Clique nas chaves para energizar as entradas.</translation>
    </message>
    <message>
        <source>4 by 2 bit multiplication:</source>
        <translation>Multiplicação de 4 por 2 bits:</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation> Hex </translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> Dec </translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfBinMult43</name>
    <message>
        <source>Binary multiplication</source>
        <translation>Multiplicação binária</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.</source>
        <translation>Multiplicador binário de 4 bits por 3 bits.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>SC 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Clique nas chaves para energizar as entradas.</translation>
    </message>
    <message>
        <source>Multiplication.</source>
        <translation>Multiplicação.</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>Multiplicador:</translation>
    </message>
    <message>
        <source>Multiplicand:</source>
        <translation>Multiplicando:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Multiplicando</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>binário</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>hexadecimal</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>Diagrama de tempo</translation>
    </message>
    <message>
        <source> until delay %1, then %2</source>
        <translation> até o atraso %1, depois %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Probe %1, %2</source>
        <translation>Ponta de prova %1, %2</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Não foi possível salvar a imagem como %1.</translation>
    </message>
    <message>
        <source>A picture can be saved only with one of these suffixes: %1.</source>
        <translation>Uma imagem só pode ser salva com uma destas extensões: %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>Não foi possível desenhar a imagem.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir a imagem.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long: a file name may have at most %n bytes, this one has %1.</source>
        <translation>
            <numerusform>O nome é longo demais: um nome de arquivo pode ter no máximo %n byte, e este tem %1.</numerusform>
            <numerusform>O nome é longo demais: um nome de arquivo pode ter no máximo %n bytes, e este tem %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Press F11 or Esc to leave full screen</source>
        <translation>Pressione F11 ou Esc para sair da tela cheia</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs, a alimentação = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V, um 0 constante = %1</translation>
    </message>
    <message>
        <source>%1%2 from its switch</source>
        <translation>%1%2 vindo de sua chave</translation>
    </message>
    <message>
        <source>sum bit %1 of %2</source>
        <translation>bit de soma %1 de %2</translation>
    </message>
    <message>
        <source>carry into %1</source>
        <translation>vai-um para %1</translation>
    </message>
    <message>
        <source>carry out of %1</source>
        <translation>vai-um de saída de %1</translation>
    </message>
    <message>
        <source>sum of %1</source>
        <translation>soma de %1</translation>
    </message>
    <message>
        <source>carry of %1</source>
        <translation>vai-um de %1</translation>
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
        <translation>vai-um para o somador completo 1 de %1, mantido em 0</translation>
    </message>
    <message>
        <source>carry out of full adder 4 of %1</source>
        <translation>vai-um de saída do somador completo 4 de %1</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2 of %3</source>
        <translation>vai-um do somador completo %1 para o somador completo %2 de %3</translation>
    </message>
    <message>
        <source>sum of the first half adder in full adder %1 of %2</source>
        <translation>soma do primeiro meio-somador no somador completo %1 de %2</translation>
    </message>
    <message>
        <source>carry of the first half adder in full adder %1 of %2</source>
        <translation>vai-um do primeiro meio-somador no somador completo %1 de %2</translation>
    </message>
    <message>
        <source>carry of the second half adder in full adder %1 of %2</source>
        <translation>vai-um do segundo meio-somador no somador completo %1 de %2</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Show the working</source>
        <translation>Mostrar a conta armada</translation>
    </message>
    <message>
        <source>Type A as a number</source>
        <translation>Digitar A como número</translation>
    </message>
    <message>
        <source>Type B as a number</source>
        <translation>Digitar B como número</translation>
    </message>
    <message>
        <source>The working shown</source>
        <translation>Conta armada mostrada</translation>
    </message>
    <message>
        <source>The working hidden</source>
        <translation>Conta armada oculta</translation>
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
        <translation>A conta armada</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Times A</source>
        <translation>Vezes A</translation>
    </message>
    <message>
        <source>Row A%1 times B</source>
        <translation>Linha A%1 vezes B</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>Vai-uns</translation>
    </message>
    <message>
        <source>Carries of adder %1</source>
        <translation>Vai-uns do somador %1</translation>
    </message>
    <message>
        <source>Product C</source>
        <translation>Produto C</translation>
    </message>
</context>
<context>
    <name>access</name>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, aceso</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, apagado</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Chave %1</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Circuito</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Exercise sets come from seed N, so a whole class gets the same set.</source>
        <translation>As séries de exercícios vêm da semente N, assim a turma inteira recebe a mesma série.</translation>
    </message>
    <message>
        <source>Exercise sets come from FILE, one exercise a line.</source>
        <translation>As séries de exercícios vêm de FILE, um exercício por linha.</translation>
    </message>
    <message>
        <source>Class mode: no signal levels, probes, value tooltips or replay.</source>
        <translation>Modo turma: sem níveis de sinal, pontas de prova, dicas de valores nem repetição.</translation>
    </message>
    <message>
        <source>See how binary multipliers are built from AND gates and adders.</source>
        <translation>Mostra como os multiplicadores binários são feitos de portas AND e somadores.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, work as in every Qt program.</source>
        <translation>As opções do próprio Qt, como -platform e -style, funcionam como em todo programa Qt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for %2: give a whole number from 1 to %3.</source>
        <translation>Valor “%1” inválido para %2: informe um número inteiro de 1 a %3.</translation>
    </message>
    <message>
        <source>Missing file name after %1.</source>
        <translation>Falta o nome do arquivo após %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente “%1 --help” para mais informações.</translation>
    </message>
</context>
<context>
    <name>exercises</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>mais de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 está fora de 0 a %3</translation>
    </message>
    <message>
        <source>write it as &quot;%1&quot;</source>
        <translation>escreva como &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The product</source>
        <translation>O produto</translation>
    </message>
    <message>
        <source>this circuit has no AND gate &quot;%1&quot;</source>
        <translation>este circuito não tem a porta AND &quot;%1&quot;</translation>
    </message>
    <message>
        <source>this circuit has no product bit &quot;%1&quot;</source>
        <translation>este circuito não tem o bit de produto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown exercise &quot;%1&quot;; use product, wire, switches or delay</source>
        <translation>exercício desconhecido &quot;%1&quot;; use product, wire, switches ou delay</translation>
    </message>
    <message>
        <source>The file holds no exercises.</source>
        <translation>O arquivo não contém exercícios.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>screenreader</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, the letter and then the digit: %1.</source>
        <translation>Digite o nome de uma chave para alterná-la, a letra e depois o dígito: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tab moves to the next control, Space presses the focused button.</source>
        <translation>Tab vai para o próximo controle, Espaço pressiona o botão em foco.</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ajuda do teclado</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>cannot open a display: DISPLAY is not set.</source>
        <translation>não é possível abrir uma tela: DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;.</source>
        <translation>não é possível abrir a tela &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Start it from a desktop session, or see the README for running it without one.</source>
        <translation>Inicie-o a partir de uma sessão de desktop, ou veja no README como executá-lo sem uma.</translation>
    </message>
</context>
</TS>
