<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChainText</name>
    <message>
        <source>%1, full adder %2</source>
        <translation>%1, sumador completo %2</translation>
    </message>
    <message>
        <source>%1, full adders %2 to %3</source>
        <translation>%1, sumadores completos %2 a %3</translation>
    </message>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>Ruta crítica: %1; %n retardo de puerta</numerusform>
            <numerusform>Ruta crítica: %1; %n retardos de puerta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>Último cambio, desde %1: %2; %n retardo de puerta</numerusform>
            <numerusform>Último cambio, desde %1: %2; %n retardos de puerta</numerusform>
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
        <translation>El circuito: %1.</translation>
    </message>
    <message>
        <source>%1 AND gates</source>
        <translation>%1 puertas AND</translation>
    </message>
    <message>
        <source>one four-bit adder = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>un sumador de cuatro bits = %2 sumadores completos = %3 semisumadores y %4 puertas OR</translation>
    </message>
    <message>
        <source>%1 four-bit adders = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>%1 sumadores de cuatro bits = %2 sumadores completos = %3 semisumadores y %4 puertas OR</translation>
    </message>
    <message>
        <source>%1 half adders</source>
        <translation>%1 semisumadores</translation>
    </message>
    <message>
        <source>longest path %1 gate delays</source>
        <translation>camino más largo %1 retardos de puerta</translation>
    </message>
    <message>
        <source>Find the slowest change</source>
        <translation>Buscar el cambio más lento</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, for example A then 1. N reads the numbers, F1 lists all keys.</source>
        <translation>Escriba el nombre de un interruptor para cambiarlo, por ejemplo A y luego 1. N lee los números, F1 muestra todas las teclas.</translation>
    </message>
    <message>
        <source>Read the numbers</source>
        <translation>Leer los números</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ayuda del teclado</translation>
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
        <translation>Repetición paso a paso</translation>
    </message>
</context>
<context>
    <name>Counting</name>
    <message>
        <source>One row every %1 s</source>
        <translation>Una fila cada %1 s</translation>
    </message>
</context>
<context>
    <name>CriticalPathView</name>
    <message>
        <source>Show the critical path</source>
        <translation>Mostrar la ruta crítica</translation>
    </message>
    <message>
        <source>Critical path hidden</source>
        <translation>Ruta crítica oculta</translation>
    </message>
</context>
<context>
    <name>ExerciseMode</name>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Load exercises…</source>
        <translation>Cargar ejercicios…</translation>
    </message>
    <message>
        <source>Check the answer, then the next exercise</source>
        <translation>Comprobar la respuesta, luego el siguiente ejercicio</translation>
    </message>
    <message>
        <source>End the exercises</source>
        <translation>Terminar los ejercicios</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>Load exercises</source>
        <translation>Cargar ejercicios</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × %2, the outlined wire</source>
        <translation>%1 × %2, el cable resaltado</translation>
    </message>
    <message>
        <source>switches for %1</source>
        <translation>interruptores para %1</translation>
    </message>
    <message>
        <source>%1 × %2, delay of C%3</source>
        <translation>%1 × %2, retardo de C%3</translation>
    </message>
    <message>
        <source>Exercise %1 of %2:</source>
        <translation>Ejercicio %1 de %2:</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Click the product LEDs you expect to light, then press Enter.</source>
        <translation>%1 %2 × %3. Haga clic en los LED del producto que espera que se enciendan y pulse Intro.</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Is this wire 0 or 1? Type 0 or 1, then press Enter.</source>
        <translation>%1 %2 × %3. ¿Este cable está a 0 o a 1? Escriba 0 o 1 y pulse Intro.</translation>
    </message>
    <message>
        <source>%1 Which switches give %2? Set them, then press Enter.</source>
        <translation>%1 ¿Qué interruptores dan %2? Póngalos y pulse Intro.</translation>
    </message>
    <message>
        <source>%1 %2 × %3, all switches set at once. How many gate delays until C%4 settles? Type the number, then press Enter.</source>
        <translation>%1 %2 × %3, todos los interruptores a la vez. ¿Cuántos retardos de puerta hasta que C%4 se estabiliza? Escriba el número y pulse Intro.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>Su respuesta: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>Escriba primero su respuesta.</translation>
    </message>
    <message>
        <source>%1 predicted %2, is %3: %4.</source>
        <translation>%1 previsto %2, está %3: %4.</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong; the answer is %1.</source>
        <translation>Incorrecto; la respuesta es %1.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 de %2 correctos.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3 %4 Enter: next exercise, Escape: end.</source>
        <translation>Ejercicio %1 de %2: %3 %4 Intro: siguiente ejercicio, Escape: terminar.</translation>
    </message>
    <message>
        <source>The switches are set for this exercise.</source>
        <translation>Los interruptores están fijados para este ejercicio.</translation>
    </message>
    <message>
        <source>Class mode: hide values</source>
        <translation>Modo clase: ocultar valores</translation>
    </message>
    <message>
        <source>Class mode is on: the circuit windows hide the signal levels, the replay, the probes and the value tooltips.</source>
        <translation>El modo clase está activado: las ventanas de los circuitos ocultan los niveles de señal, la repetición, las sondas y las descripciones emergentes con valores.</translation>
    </message>
    <message>
        <source>C%1 predicted lit</source>
        <translation>C%1 predicho encendido</translation>
    </message>
    <message>
        <source>C%1 predicted dark</source>
        <translation>C%1 predicho apagado</translation>
    </message>
</context>
<context>
    <name>FactsBox</name>
    <message>
        <source>Circuit facts…</source>
        <translation>Datos del circuito…</translation>
    </message>
    <message>
        <source>The circuit: %1.</source>
        <translation>El circuito: %1.</translation>
    </message>
    <message>
        <source>Gates by kind: %1 AND, %2 XOR and %3 OR, %4 in all.</source>
        <translation>Puertas por tipo: %1 AND, %2 XOR y %3 OR, %4 en total.</translation>
    </message>
    <message>
        <source>Circuit facts</source>
        <translation>Datos del circuito</translation>
    </message>
</context>
<context>
    <name>InputTable</name>
    <message>
        <source>Count through every input</source>
        <translation>Recorrer todas las entradas</translation>
    </message>
    <message>
        <source>Every input</source>
        <translation>Todas las entradas</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar la tabla</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>A binary</source>
        <translation>A en binario</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B binary</source>
        <translation>B en binario</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C binary</source>
        <translation>C en binario</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>Retardos de puerta</translation>
    </message>
    <message>
        <source>Pause counting</source>
        <translation>Pausar el recorrido</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>Guardar la tabla</translation>
    </message>
    <message>
        <source>every-input.csv</source>
        <translation>todas-las-entradas.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved: %1</source>
        <translation>No se pudo guardar la tabla: %1</translation>
    </message>
</context>
<context>
    <name>InsideLevel</name>
    <message>
        <source>carry in</source>
        <translation>acarreo de entrada</translation>
    </message>
    <message>
        <source>carry out</source>
        <translation>acarreo de salida</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>suma</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>acarreo</translation>
    </message>
    <message>
        <source>sum of half adder 1</source>
        <translation>suma del semisumador 1</translation>
    </message>
    <message>
        <source>carry into full adder 1, held at 0</source>
        <translation>acarreo hacia el sumador completo 1, fijo en 0</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2</source>
        <translation>acarreo del sumador completo %1 hacia el sumador completo %2</translation>
    </message>
    <message>
        <source>carry out of full adder %1</source>
        <translation>acarreo de salida del sumador completo %1</translation>
    </message>
    <message>
        <source>%1 into full adder %2</source>
        <translation>%1 hacia el sumador completo %2</translation>
    </message>
    <message>
        <source>sum of full adder %1</source>
        <translation>suma del sumador completo %1</translation>
    </message>
    <message>
        <source>sum of half adder 1 into half adder 2</source>
        <translation>suma del semisumador 1 hacia el semisumador 2</translation>
    </message>
    <message>
        <source>carry of half adder 1 into the OR gate</source>
        <translation>acarreo del semisumador 1 hacia la puerta OR</translation>
    </message>
    <message>
        <source>carry of half adder 2 into the OR gate</source>
        <translation>acarreo del semisumador 2 hacia la puerta OR</translation>
    </message>
</context>
<context>
    <name>InsidePart</name>
    <message>
        <source>Full adder %1: %2 + %3 + %4 = %5</source>
        <translation>Sumador completo %1: %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Half adder %1: %2 + %3 = %4</source>
        <translation>Semisumador %1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>XOR: %1, %2 gives %3</source>
        <translation>XOR: %1, %2 da %3</translation>
    </message>
    <message>
        <source>AND: %1, %2 gives %3</source>
        <translation>AND: %1, %2 da %3</translation>
    </message>
    <message>
        <source>OR: %1, %2 gives %3</source>
        <translation>OR: %1, %2 da %3</translation>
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
        <translation>Bloque siguiente</translation>
    </message>
    <message>
        <source>Previous block</source>
        <translation>Bloque anterior</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Inside %1</source>
        <translation>Interior de %1</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>retardo de puerta %1 de %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ayuda del teclado</translation>
    </message>
    <message>
        <source>Tab moves through the parts, the least significant first, and Enter opens the focused adder.</source>
        <translation>Tab recorre las piezas, la menos significativa primero, y Intro abre el sumador enfocado.</translation>
    </message>
</context>
<context>
    <name>LevelsView</name>
    <message>
        <source>Show signal levels</source>
        <translation>Mostrar los niveles de señal</translation>
    </message>
</context>
<context>
    <name>LookInside</name>
    <message>
        <source>Look inside</source>
        <translation>Ver el interior</translation>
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
        <translation>Escriba un número entero de 0 a %1, o de 0x0 a 0x%2 en hexadecimal.</translation>
    </message>
</context>
<context>
    <name>PartNames</name>
    <message>
        <source>the adder</source>
        <translation>el sumador</translation>
    </message>
    <message>
        <source>the first adder</source>
        <translation>el primer sumador</translation>
    </message>
    <message>
        <source>the second adder</source>
        <translation>el segundo sumador</translation>
    </message>
    <message>
        <source>the 4-bit adder</source>
        <translation>el sumador de 4 bits</translation>
    </message>
    <message>
        <source>the first 4-bit adder</source>
        <translation>el primer sumador de 4 bits</translation>
    </message>
    <message>
        <source>the second 4-bit adder</source>
        <translation>el segundo sumador de 4 bits</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>SC 4 bits</translation>
    </message>
    <message>
        <source>first 4-bit FA</source>
        <translation>primer SC 4 bits</translation>
    </message>
    <message>
        <source>second 4-bit FA</source>
        <translation>segundo SC 4 bits</translation>
    </message>
    <message>
        <source>Adder %1</source>
        <translation>Sumador %1</translation>
    </message>
    <message>
        <source>the first half adder</source>
        <translation>el primer semisumador</translation>
    </message>
    <message>
        <source>the second half adder</source>
        <translation>el segundo semisumador</translation>
    </message>
    <message>
        <source>first half adder</source>
        <translation>primer semisumador</translation>
    </message>
    <message>
        <source>second half adder</source>
        <translation>segundo semisumador</translation>
    </message>
    <message>
        <source>half adder %1</source>
        <translation>semisumador %1</translation>
    </message>
    <message>
        <source>Half adder %1</source>
        <translation>Semisumador %1</translation>
    </message>
    <message>
        <source>full adder %1</source>
        <translation>sumador completo %1</translation>
    </message>
    <message>
        <source>4-bit adder</source>
        <translation>Sumador de 4 bits</translation>
    </message>
    <message>
        <source>Half adder</source>
        <translation>Semisumador</translation>
    </message>
    <message>
        <source>A%1 and B%2</source>
        <translation>A%1 y B%2</translation>
    </message>
    <message>
        <source>AND gate of A%1 and B%2</source>
        <translation>puerta AND de A%1 y B%2</translation>
    </message>
</context>
<context>
    <name>PictureSpeech</name>
    <message>
        <source>Saved %1 in %2</source>
        <translation>%1 guardado en %2</translation>
    </message>
    <message>
        <source>Ctrl+P or Return prints; Tab reaches the Print button.</source>
        <translation>Ctrl+P o Intro imprime; Tab llega al botón Imprimir.</translation>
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
        <translation>Quitar del diagrama de tiempos</translation>
    </message>
    <message>
        <source>Add to the timing diagram</source>
        <translation>Añadir al diagrama de tiempos</translation>
    </message>
    <message>
        <source>%1 added to the timing diagram as probe %2</source>
        <translation>%1 añadido al diagrama de tiempos como sonda %2</translation>
    </message>
    <message>
        <source>%1 removed from the timing diagram</source>
        <translation>%1 quitado del diagrama de tiempos</translation>
    </message>
</context>
<context>
    <name>ProjectorColours</name>
    <message>
        <source>Projector colours</source>
        <translation>Colores para proyector</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Signal levels shown</source>
        <translation>Niveles de señal mostrados</translation>
    </message>
    <message>
        <source>Signal levels hidden</source>
        <translation>Niveles de señal ocultos</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay the last change</source>
        <translation>Repetir el último cambio</translation>
    </message>
    <message>
        <source>Stop the replay</source>
        <translation>Detener la repetición</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>retardo de puerta %1 de %2</translation>
    </message>
    <message>
        <source>Step one gate delay forward</source>
        <translation>Avanzar un retardo de puerta</translation>
    </message>
    <message>
        <source>Step one gate delay back</source>
        <translation>Retroceder un retardo de puerta</translation>
    </message>
    <message>
        <source>Go to the change</source>
        <translation>Ir al cambio</translation>
    </message>
    <message>
        <source>Go to the settled state</source>
        <translation>Ir al estado estable</translation>
    </message>
    <message>
        <source>Pause or resume the replay</source>
        <translation>Pausar o reanudar la repetición</translation>
    </message>
</context>
<context>
    <name>ReplaySpeech</name>
    <message>
        <source>%1 has a glitch</source>
        <translation>%1 tiene un pico espurio</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 sube a 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 baja a 0</translation>
    </message>
    <message>
        <source>no LED changes; signals changing inside: %1</source>
        <translation>ningún LED cambia; señales que cambian dentro: %1</translation>
    </message>
    <message>
        <source>nothing changes</source>
        <translation>nada cambia</translation>
    </message>
    <message>
        <source>Delay %1: %2.</source>
        <translation>Retardo %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; the product did not change.</source>
        <translation>
            <numerusform>Estable tras %n retardo de puerta; el producto no cambió.</numerusform>
            <numerusform>Estable tras %n retardos de puerta; el producto no cambió.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; C%1 settled last.</source>
        <translation>
            <numerusform>Estable tras %n retardo de puerta; C%1 se estabilizó el último.</numerusform>
            <numerusform>Estable tras %n retardos de puerta; C%1 se estabilizó el último.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResetActions</name>
    <message>
        <source>Open all switches</source>
        <translation>Abrir todos los interruptores</translation>
    </message>
    <message>
        <source>Keep the switches when I come back</source>
        <translation>Mantener los interruptores al volver</translation>
    </message>
</context>
<context>
    <name>SignalTable</name>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Computed by</source>
        <translation>Calculada por</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Settled after</source>
        <translation>Estable tras</translation>
    </message>
    <message>
        <source>Read the signals</source>
        <translation>Leer las señales</translation>
    </message>
    <message>
        <source>switch %1%2</source>
        <translation>interruptor %1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n gate delays</source>
        <translation>
            <numerusform>%n retardo de puerta</numerusform>
            <numerusform>%n retardos de puerta</numerusform>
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
        <translation>%1 %2. Producto %3, en binario %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>%1 = %2, weight %3</source>
        <translation>%1 = %2, peso %3</translation>
    </message>
    <message>
        <source>Half adder: %1 + %2 = sum %3, carry %4</source>
        <translation>Semisumador: %1 + %2 = suma %3, acarreo %4</translation>
    </message>
    <message>
        <source>4-bit adder
X = %1
Y = %2
sum = %3, carry %4</source>
        <translation>Sumador de 4 bits
X = %1
Y = %2
suma = %3, acarreo %4</translation>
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
            <numerusform>estable tras %n retardo de puerta en el último cambio</numerusform>
            <numerusform>estable tras %n retardos de puerta en el último cambio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>%1 se estabiliza tras a lo sumo %n retardo de puerta</numerusform>
            <numerusform>%1 se estabiliza tras a lo sumo %n retardos de puerta</numerusform>
        </translation>
    </message>
    <message>
        <source>The display shows %1 times %2 equals %3, from before; all switches are open.</source>
        <translation>La pantalla muestra %1 por %2 igual a %3, de antes; todos los interruptores están abiertos.</translation>
    </message>
    <message>
        <source>4-bit adder, X = %1, Y = %2, sum = %3, carry %4</source>
        <translation>Sumador de 4 bits, X = %1, Y = %2, suma = %3, acarreo %4</translation>
    </message>
    <message>
        <source>%1 %2. Product hidden.</source>
        <translation>%1 %2. Producto oculto.</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Exercises done</source>
        <translation>Ejercicios hechos</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>La suya</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>incorrecto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Save the exercises</source>
        <translation>Guardar los ejercicios</translation>
    </message>
    <message>
        <source>exercises.csv</source>
        <translation>ejercicios.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 of %2 right in %3 min %4 s. Seed %5.</source>
        <translation>%1 de %2 correctos en %3 min %4 s. Semilla %5.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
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
        <translation>Interruptor %1: haga clic en él, o escriba %2 y luego %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>No switch %1 in this window; its switches are %2.</source>
        <translation>No hay interruptor %1 en esta ventana; sus interruptores son %2.</translation>
    </message>
</context>
<context>
    <name>TfBinMult</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplicadores binarios</translation>
    </message>
    <message>
        <source>Logic gates application: Binary multipliers.</source>
        <translation>Aplicación de las puertas lógicas: multiplicadores binarios.</translation>
    </message>
    <message>
        <source>Construction of combinational binary multipliers.
=================================================
- A bit of the multiplier is ANDed with each bit of the multiplicand in as many levels as there are bits in the multiplier.
- The binary output in each level of AND gates is added with the product.
For J multiplier bits &amp; K multiplicand bits, you need J×K AND gates and J−1 K-bit adders to produce a product of J+K bits.</source>
        <translation>Construcción de multiplicadores binarios combinacionales.
=========================================================
- Cada bit del multiplicador pasa por una puerta AND con cada bit del multiplicando, en tantos niveles como bits tiene el multiplicador.
- La salida binaria de cada nivel de puertas AND se suma al producto.
Para J bits de multiplicador y K bits de multiplicando se necesitan J×K puertas AND y J−1 sumadores de K bits para un producto de J+K bits.</translation>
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
        <translation>Multiplicador binario de 4 bits por 2 bits.
===========================================
- Los 4 bits del multiplicando pasan por una puerta AND con cada uno de los 2 bits del multiplicador en 2 niveles; se necesitan 4 x 2 = 8 puertas AND.
- La salida de cada nivel de puertas AND se suma al producto; se necesita 2 - 1 = 1 sumador de 4 bits (1 SC).</translation>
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
        <translation>Multiplicador binario de 4 bits por 3 bits.
===========================================
- Los 4 bits del multiplicando pasan por una puerta AND con cada uno de los 3 bits del multiplicador en 3 niveles; se necesitan 4 x 3 = 12 puertas AND.
- La salida de cada nivel de puertas AND se suma al producto; se necesitan 3 - 1 = 2 sumadores de 4 bits (2 SC).</translation>
    </message>
    <message>
        <source>4x3-bits multiplier</source>
        <translation>Multiplicador 4x3 bits</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.
=================================
- The 2 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 2 x 2 = 4 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 2-bit-adder (2 half-adders).</source>
        <translation>Multiplicador binario de 2 bits por 2 bits.
===========================================
- Los 2 bits del multiplicando pasan por una puerta AND con cada uno de los 2 bits del multiplicador en 2 niveles; se necesitan 2 x 2 = 4 puertas AND.
- La salida de cada nivel de puertas AND se suma al producto; se necesita 2 - 1 = 1 sumador de 2 bits (2 semisumadores).</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>Simulación electrónica.</translation>
    </message>
    <message>
        <source>Using logic gates to make binary multiplier circuits.</source>
        <translation>Construir circuitos multiplicadores binarios con puertas lógicas.</translation>
    </message>
    <message>
        <source>Version 1.0 — written for the electronics classroom.</source>
        <translation>Versión 1.0 — escrita para la clase de electrónica.</translation>
    </message>
    <message>
        <source>About &quot;Pelmora&quot;</source>
        <translation>Acerca de «Pelmora»</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ayuda del teclado</translation>
    </message>
    <message>
        <source>Space opens the circuit window of the focused button.</source>
        <translation>Espacio abre la ventana del circuito del botón seleccionado.</translation>
    </message>
    <message>
        <source>With a screen reader on, Tab goes on from the buttons into the explanations; Up and Down read them line by line.</source>
        <translation>Con un lector de pantalla, Tab pasa de los botones a las explicaciones; Arriba y Abajo las leen línea por línea.</translation>
    </message>
    <message>
        <source>F10 opens the menus; Alt pressed and released alone reaches the menu bar.</source>
        <translation>F10 abre los menús; pulsar y soltar solo Alt lleva a la barra de menús.</translation>
    </message>
    <message>
        <source>Binary multipliers closed</source>
        <translation>Cerrando Multiplicadores binarios</translation>
    </message>
</context>
<context>
    <name>TfBinMult22</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplicadores binarios</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.</source>
        <translation>Multiplicador binario de 2 bits por 2 bits.</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Pulse un interruptor para alimentar su entrada.</translation>
    </message>
    <message>
        <source>2 by 2 bit multiplication:</source>
        <translation>Multiplicación de 2 por 2 bits:</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfBinMult42</name>
    <message>
        <source>Binary multipliers</source>
        <translation>Multiplicadores binarios</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.</source>
        <translation>Multiplicador binario de 4 bits por 2 bits.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>SC 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Pulse un interruptor para alimentar su entrada.</translation>
    </message>
    <message>
        <source>4 by 2 bit multiplication:</source>
        <translation>Multiplicación de 4 por 2 bits:</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TfBinMult43</name>
    <message>
        <source>Binary multiplication</source>
        <translation>Multiplicación binaria</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.</source>
        <translation>Multiplicador binario de 4 bits por 3 bits.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>SC 4 bits</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>Pulse un interruptor para alimentar su entrada.</translation>
    </message>
    <message>
        <source>Multiplication.</source>
        <translation>Multiplicación.</translation>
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
        <translation>Cerrar</translation>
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
        <translation>binario</translation>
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
        <translation>Diagrama de tiempos</translation>
    </message>
    <message>
        <source> until delay %1, then %2</source>
        <translation> hasta el retardo %1, luego %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Probe %1, %2</source>
        <translation>Sonda %1, %2</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>No se pudo guardar la imagen como %1.</translation>
    </message>
    <message>
        <source>A picture can be saved only with one of these suffixes: %1.</source>
        <translation>Una imagen solo puede guardarse con una de estas extensiones: %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>No se pudo dibujar la imagen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir la imagen.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long: a file name may have at most %n bytes, this one has %1.</source>
        <translation>
            <numerusform>El nombre es demasiado largo: un nombre de archivo puede tener como máximo %n byte y este tiene %1.</numerusform>
            <numerusform>El nombre es demasiado largo: un nombre de archivo puede tener como máximo %n bytes y este tiene %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Press F11 or Esc to leave full screen</source>
        <translation>Pulse F11 o Esc para salir de la pantalla completa</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs, la alimentación = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V, un 0 constante = %1</translation>
    </message>
    <message>
        <source>%1%2 from its switch</source>
        <translation>%1%2 desde su interruptor</translation>
    </message>
    <message>
        <source>sum bit %1 of %2</source>
        <translation>bit de suma %1 de %2</translation>
    </message>
    <message>
        <source>carry into %1</source>
        <translation>acarreo hacia %1</translation>
    </message>
    <message>
        <source>carry out of %1</source>
        <translation>acarreo de salida de %1</translation>
    </message>
    <message>
        <source>sum of %1</source>
        <translation>suma de %1</translation>
    </message>
    <message>
        <source>carry of %1</source>
        <translation>acarreo de %1</translation>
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
        <translation>acarreo hacia el sumador completo 1 de %1, fijado a 0</translation>
    </message>
    <message>
        <source>carry out of full adder 4 of %1</source>
        <translation>acarreo de salida del sumador completo 4 de %1</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2 of %3</source>
        <translation>acarreo del sumador completo %1 al sumador completo %2 de %3</translation>
    </message>
    <message>
        <source>sum of the first half adder in full adder %1 of %2</source>
        <translation>suma del primer semisumador en el sumador completo %1 de %2</translation>
    </message>
    <message>
        <source>carry of the first half adder in full adder %1 of %2</source>
        <translation>acarreo del primer semisumador en el sumador completo %1 de %2</translation>
    </message>
    <message>
        <source>carry of the second half adder in full adder %1 of %2</source>
        <translation>acarreo del segundo semisumador en el sumador completo %1 de %2</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Show the working</source>
        <translation>Mostrar la operación</translation>
    </message>
    <message>
        <source>Type A as a number</source>
        <translation>Escribir A como número</translation>
    </message>
    <message>
        <source>Type B as a number</source>
        <translation>Escribir B como número</translation>
    </message>
    <message>
        <source>The working shown</source>
        <translation>Operación mostrada</translation>
    </message>
    <message>
        <source>The working hidden</source>
        <translation>Operación oculta</translation>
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
        <translation>La operación</translation>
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
        <translation>Por A</translation>
    </message>
    <message>
        <source>Row A%1 times B</source>
        <translation>Fila A%1 por B</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>Acarreos</translation>
    </message>
    <message>
        <source>Carries of adder %1</source>
        <translation>Acarreos del sumador %1</translation>
    </message>
    <message>
        <source>Product C</source>
        <translation>Producto C</translation>
    </message>
</context>
<context>
    <name>access</name>
    <message>
        <source>LED %1, lit</source>
        <translation>LED %1, encendido</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>LED %1, apagado</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>Interruptor %1</translation>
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
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Exercise sets come from seed N, so a whole class gets the same set.</source>
        <translation>Las series de ejercicios salen de la semilla N, así toda una clase recibe la misma serie.</translation>
    </message>
    <message>
        <source>Exercise sets come from FILE, one exercise a line.</source>
        <translation>Las series de ejercicios salen de FILE, un ejercicio por línea.</translation>
    </message>
    <message>
        <source>Class mode: no signal levels, probes, value tooltips or replay.</source>
        <translation>Modo clase: sin niveles de señal, sondas, información de valores ni repetición.</translation>
    </message>
    <message>
        <source>See how binary multipliers are built from AND gates and adders.</source>
        <translation>Muestra cómo se construyen los multiplicadores binarios con puertas AND y sumadores.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, work as in every Qt program.</source>
        <translation>Las opciones propias de Qt, como -platform y -style, funcionan como en todo programa Qt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for %2: give a whole number from 1 to %3.</source>
        <translation>Valor «%1» no válido para %2: indique un número entero de 1 a %3.</translation>
    </message>
    <message>
        <source>Missing file name after %1.</source>
        <translation>Falta el nombre de archivo tras %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
</context>
<context>
    <name>exercises</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>más de %1 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 está fuera de 0 a %3</translation>
    </message>
    <message>
        <source>write it as &quot;%1&quot;</source>
        <translation>escríbalo como «%1»</translation>
    </message>
    <message>
        <source>The product</source>
        <translation>El producto</translation>
    </message>
    <message>
        <source>this circuit has no AND gate &quot;%1&quot;</source>
        <translation>este circuito no tiene la puerta AND «%1»</translation>
    </message>
    <message>
        <source>this circuit has no product bit &quot;%1&quot;</source>
        <translation>este circuito no tiene el bit de producto «%1»</translation>
    </message>
    <message>
        <source>unknown exercise &quot;%1&quot;; use product, wire, switches or delay</source>
        <translation>ejercicio desconocido «%1»; use product, wire, switches o delay</translation>
    </message>
    <message>
        <source>The file holds no exercises.</source>
        <translation>El archivo no contiene ejercicios.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>screenreader</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, the letter and then the digit: %1.</source>
        <translation>Escriba el nombre de un interruptor para cambiarlo, la letra y luego el dígito: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tab moves to the next control, Space presses the focused button.</source>
        <translation>Tab pasa al siguiente control, Espacio pulsa el botón seleccionado.</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>Ayuda del teclado</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>cannot open a display: DISPLAY is not set.</source>
        <translation>no se puede abrir una pantalla: DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;.</source>
        <translation>no se puede abrir la pantalla &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Start it from a desktop session, or see the README for running it without one.</source>
        <translation>Inícielo desde una sesión de escritorio, o consulte en el README cómo ejecutarlo sin ella.</translation>
    </message>
</context>
</TS>
