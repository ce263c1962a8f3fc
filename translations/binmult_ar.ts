<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ChainText</name>
    <message>
        <source>%1, full adder %2</source>
        <translation>%1، الجامع الكامل %2</translation>
    </message>
    <message>
        <source>%1, full adders %2 to %3</source>
        <translation>%1، الجوامع الكاملة من %2 إلى %3</translation>
    </message>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>المسار الحرج: %1؛ %n من تأخيرات البوابات</numerusform>
            <numerusform>المسار الحرج: %1؛ تأخير بوابة واحد (%n)</numerusform>
            <numerusform>المسار الحرج: %1؛ تأخيري بوابة (%n)</numerusform>
            <numerusform>المسار الحرج: %1؛ %n تأخيرات بوابة</numerusform>
            <numerusform>المسار الحرج: %1؛ %n تأخيرًا للبوابة</numerusform>
            <numerusform>المسار الحرج: %1؛ %n تأخير بوابة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>آخر تغيير، من %1: %2؛ %n من تأخيرات البوابات</numerusform>
            <numerusform>آخر تغيير، من %1: %2؛ تأخير بوابة واحد (%n)</numerusform>
            <numerusform>آخر تغيير، من %1: %2؛ تأخيري بوابة (%n)</numerusform>
            <numerusform>آخر تغيير، من %1: %2؛ %n تأخيرات بوابة</numerusform>
            <numerusform>آخر تغيير، من %1: %2؛ %n تأخيرًا للبوابة</numerusform>
            <numerusform>آخر تغيير، من %1: %2؛ %n تأخير بوابة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CircuitAccess</name>
    <message>
        <source>LED %1, hidden</source>
        <translation>مصباح LED %1، مخفي</translation>
    </message>
</context>
<context>
    <name>CircuitFacts</name>
    <message>
        <source>The circuit: %1.</source>
        <translation>الدارة: %1.</translation>
    </message>
    <message>
        <source>%1 AND gates</source>
        <translation>%1 بوابات AND</translation>
    </message>
    <message>
        <source>one four-bit adder = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>جامع رباعي البتات واحد = %2 جامعات كاملة = %3 أنصاف جامعات و%4 بوابات OR</translation>
    </message>
    <message>
        <source>%1 four-bit adders = %2 full adders = %3 half adders and %4 OR gates</source>
        <translation>%1 جامعات رباعية البتات = %2 جامعات كاملة = %3 أنصاف جامعات و%4 بوابات OR</translation>
    </message>
    <message>
        <source>%1 half adders</source>
        <translation>%1 أنصاف جامعات</translation>
    </message>
    <message>
        <source>longest path %1 gate delays</source>
        <translation>أطول مسار %1 تأخيرات بوابات</translation>
    </message>
    <message>
        <source>Find the slowest change</source>
        <translation>البحث عن أبطأ تغيير</translation>
    </message>
</context>
<context>
    <name>CircuitWindow</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, for example A then 1. N reads the numbers, F1 lists all keys.</source>
        <translation>اكتب اسم المفتاح لتبديله، مثلًا A ثم 1. يقرأ N الأعداد، ويعرض F1 كل المفاتيح.</translation>
    </message>
    <message>
        <source>Read the numbers</source>
        <translation>قراءة الأعداد</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>مساعدة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>العدد 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>العدد 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Step through the replay</source>
        <translation>الإعادة خطوة بخطوة</translation>
    </message>
</context>
<context>
    <name>Counting</name>
    <message>
        <source>One row every %1 s</source>
        <translation>صف كل %1 ث</translation>
    </message>
</context>
<context>
    <name>CriticalPathView</name>
    <message>
        <source>Show the critical path</source>
        <translation>إظهار المسار الحرج</translation>
    </message>
    <message>
        <source>Critical path hidden</source>
        <translation>المسار الحرج مخفي</translation>
    </message>
</context>
<context>
    <name>ExerciseMode</name>
    <message>
        <source>Exercise</source>
        <translation>تمرين</translation>
    </message>
    <message>
        <source>Load exercises…</source>
        <translation>تحميل تمارين…</translation>
    </message>
    <message>
        <source>Check the answer, then the next exercise</source>
        <translation>تحقق من الإجابة، ثم التمرين التالي</translation>
    </message>
    <message>
        <source>End the exercises</source>
        <translation>إنهاء التمارين</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>التمارين</translation>
    </message>
    <message>
        <source>Load exercises</source>
        <translation>تحميل تمارين</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × %2, the outlined wire</source>
        <translation>%1 × %2، السلك المحدد</translation>
    </message>
    <message>
        <source>switches for %1</source>
        <translation>المفاتيح لـ %1</translation>
    </message>
    <message>
        <source>%1 × %2, delay of C%3</source>
        <translation>%1 × %2، تأخير C%3</translation>
    </message>
    <message>
        <source>Exercise %1 of %2:</source>
        <translation>التمرين %1 من %2:</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Click the product LEDs you expect to light, then press Enter.</source>
        <translation>%1 %2 × %3. انقر على مصابيح الناتج التي تتوقع أن تضيء، ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>%1 %2 × %3. Is this wire 0 or 1? Type 0 or 1, then press Enter.</source>
        <translation>%1 %2 × %3. هل هذا السلك 0 أم 1؟ اكتب 0 أو 1، ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>%1 Which switches give %2? Set them, then press Enter.</source>
        <translation>%1 أي المفاتيح تعطي %2؟ اضبطها، ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>%1 %2 × %3, all switches set at once. How many gate delays until C%4 settles? Type the number, then press Enter.</source>
        <translation>%1 %2 × %3، كل المفاتيح معًا. كم تأخير بوابة حتى يستقر C%4؟ اكتب العدد، ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>Your answer: %1.</source>
        <translation>إجابتك: %1.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Type your answer first.</source>
        <translation>اكتب إجابتك أولًا.</translation>
    </message>
    <message>
        <source>%1 predicted %2, is %3: %4.</source>
        <translation>%1 متوقع %2، وهو %3: %4.</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>مضاء</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>right</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>صحيح.</translation>
    </message>
    <message>
        <source>Wrong; the answer is %1.</source>
        <translation>خطأ؛ الإجابة هي %1.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%1 من %2 صحيحة.</translation>
    </message>
    <message>
        <source>Exercise %1 of %2: %3 %4 Enter: next exercise, Escape: end.</source>
        <translation>التمرين %1 من %2: %3 %4 Enter: التمرين التالي، Escape: إنهاء.</translation>
    </message>
    <message>
        <source>The switches are set for this exercise.</source>
        <translation>المفاتيح مضبوطة لهذا التمرين.</translation>
    </message>
    <message>
        <source>Class mode: hide values</source>
        <translation>وضع الصف: إخفاء القيم</translation>
    </message>
    <message>
        <source>Class mode is on: the circuit windows hide the signal levels, the replay, the probes and the value tooltips.</source>
        <translation>وضع الصف مفعّل: تخفي نوافذ الدوائر مستويات الإشارات والإعادة والمجسات وتلميحات القيم.</translation>
    </message>
    <message>
        <source>C%1 predicted lit</source>
        <translation>توقّع أن يضيء C%1</translation>
    </message>
    <message>
        <source>C%1 predicted dark</source>
        <translation>توقّع أن يكون C%1 مطفأً</translation>
    </message>
</context>
<context>
    <name>FactsBox</name>
    <message>
        <source>Circuit facts…</source>
        <translation>معلومات الدارة…</translation>
    </message>
    <message>
        <source>The circuit: %1.</source>
        <translation>الدارة: %1.</translation>
    </message>
    <message>
        <source>Gates by kind: %1 AND, %2 XOR and %3 OR, %4 in all.</source>
        <translation>البوابات حسب النوع: %1 AND و%2 XOR و%3 OR، %4 في المجموع.</translation>
    </message>
    <message>
        <source>Circuit facts</source>
        <translation>معلومات الدارة</translation>
    </message>
</context>
<context>
    <name>InputTable</name>
    <message>
        <source>Count through every input</source>
        <translation>العدّ عبر كل المدخلات</translation>
    </message>
    <message>
        <source>Every input</source>
        <translation>كل المدخلات</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>نسخ الجدول</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>حفظ بصيغة CSV…</translation>
    </message>
    <message>
        <source>A binary</source>
        <translation>A بالثنائي</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B binary</source>
        <translation>B بالثنائي</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C binary</source>
        <translation>C بالثنائي</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gate delays</source>
        <translation>تأخيرات البوابات</translation>
    </message>
    <message>
        <source>Pause counting</source>
        <translation>إيقاف العدّ مؤقتًا</translation>
    </message>
    <message>
        <source>Save the table</source>
        <translation>حفظ الجدول</translation>
    </message>
    <message>
        <source>every-input.csv</source>
        <translation>every-input.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved: %1</source>
        <translation>تعذّر حفظ الجدول: %1</translation>
    </message>
</context>
<context>
    <name>InsideLevel</name>
    <message>
        <source>carry in</source>
        <translation>الحمل الداخل</translation>
    </message>
    <message>
        <source>carry out</source>
        <translation>الحمل الخارج</translation>
    </message>
    <message>
        <source>sum</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>carry</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>sum of half adder 1</source>
        <translation>مجموع نصف الجامع 1</translation>
    </message>
    <message>
        <source>carry into full adder 1, held at 0</source>
        <translation>الحمل إلى الجامع الكامل 1، مثبت على 0</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2</source>
        <translation>الحمل من الجامع الكامل %1 إلى الجامع الكامل %2</translation>
    </message>
    <message>
        <source>carry out of full adder %1</source>
        <translation>الحمل الخارج من الجامع الكامل %1</translation>
    </message>
    <message>
        <source>%1 into full adder %2</source>
        <translation>%1 إلى الجامع الكامل %2</translation>
    </message>
    <message>
        <source>sum of full adder %1</source>
        <translation>مجموع الجامع الكامل %1</translation>
    </message>
    <message>
        <source>sum of half adder 1 into half adder 2</source>
        <translation>مجموع نصف الجامع 1 إلى نصف الجامع 2</translation>
    </message>
    <message>
        <source>carry of half adder 1 into the OR gate</source>
        <translation>حمل نصف الجامع 1 إلى بوابة OR</translation>
    </message>
    <message>
        <source>carry of half adder 2 into the OR gate</source>
        <translation>حمل نصف الجامع 2 إلى بوابة OR</translation>
    </message>
</context>
<context>
    <name>InsidePart</name>
    <message>
        <source>Full adder %1: %2 + %3 + %4 = %5</source>
        <translation>الجامع الكامل %1: %2 + %3 + %4 = %5</translation>
    </message>
    <message>
        <source>Half adder %1: %2 + %3 = %4</source>
        <translation>نصف الجامع %1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>XOR: %1, %2 gives %3</source>
        <translation>XOR: %1، %2 يعطي %3</translation>
    </message>
    <message>
        <source>AND: %1, %2 gives %3</source>
        <translation>AND: %1، %2 يعطي %3</translation>
    </message>
    <message>
        <source>OR: %1, %2 gives %3</source>
        <translation>OR: %1، %2 يعطي %3</translation>
    </message>
    <message>
        <source>FA %1</source>
        <translation>جامع %1</translation>
    </message>
</context>
<context>
    <name>InsideView</name>
    <message>
        <source>Next block</source>
        <translation>الكتلة التالية</translation>
    </message>
    <message>
        <source>Previous block</source>
        <translation>الكتلة السابقة</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>مستوى واحد للأعلى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Inside %1</source>
        <translation>داخل %1</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>تأخير البوابة %1 من %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>مساعدة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Tab moves through the parts, the least significant first, and Enter opens the focused adder.</source>
        <translation>ينتقل Tab بين الأجزاء، الأقل أهمية أولاً، ويفتح Enter الجامع الذي عليه التركيز.</translation>
    </message>
</context>
<context>
    <name>LevelsView</name>
    <message>
        <source>Show signal levels</source>
        <translation>إظهار مستويات الإشارات</translation>
    </message>
</context>
<context>
    <name>LookInside</name>
    <message>
        <source>Look inside</source>
        <translation>انظر إلى الداخل</translation>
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
        <translation>المعامل %1</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>من 0 إلى %1</translation>
    </message>
    <message>
        <source>Type a whole number from 0 to %1, or 0x0 to 0x%2 in hexadecimal.</source>
        <translation>اكتب عددًا صحيحًا من 0 إلى %1، أو من 0x0 إلى 0x%2 بالنظام الست عشري.</translation>
    </message>
</context>
<context>
    <name>PartNames</name>
    <message>
        <source>the adder</source>
        <translation>الجامع</translation>
    </message>
    <message>
        <source>the first adder</source>
        <translation>الجامع الأول</translation>
    </message>
    <message>
        <source>the second adder</source>
        <translation>الجامع الثاني</translation>
    </message>
    <message>
        <source>the 4-bit adder</source>
        <translation>الجامع ذو 4 بتات</translation>
    </message>
    <message>
        <source>the first 4-bit adder</source>
        <translation>الجامع الأول ذو 4 بتات</translation>
    </message>
    <message>
        <source>the second 4-bit adder</source>
        <translation>الجامع الثاني ذو 4 بتات</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>جامع 4 بت</translation>
    </message>
    <message>
        <source>first 4-bit FA</source>
        <translation>جامع 4 بت الأول</translation>
    </message>
    <message>
        <source>second 4-bit FA</source>
        <translation>جامع 4 بت الثاني</translation>
    </message>
    <message>
        <source>Adder %1</source>
        <translation>الجامع %1</translation>
    </message>
    <message>
        <source>the first half adder</source>
        <translation>نصف الجامع الأول</translation>
    </message>
    <message>
        <source>the second half adder</source>
        <translation>نصف الجامع الثاني</translation>
    </message>
    <message>
        <source>first half adder</source>
        <translation>نصف الجامع الأول</translation>
    </message>
    <message>
        <source>second half adder</source>
        <translation>نصف الجامع الثاني</translation>
    </message>
    <message>
        <source>half adder %1</source>
        <translation>نصف الجامع %1</translation>
    </message>
    <message>
        <source>Half adder %1</source>
        <translation>نصف الجامع %1</translation>
    </message>
    <message>
        <source>full adder %1</source>
        <translation>الجامع الكامل %1</translation>
    </message>
    <message>
        <source>4-bit adder</source>
        <translation>جامع ذو 4 بتات</translation>
    </message>
    <message>
        <source>Half adder</source>
        <translation>نصف جامع</translation>
    </message>
    <message>
        <source>A%1 and B%2</source>
        <translation>A%1 و B%2</translation>
    </message>
    <message>
        <source>AND gate of A%1 and B%2</source>
        <translation>بوابة AND لـ A%1 و B%2</translation>
    </message>
</context>
<context>
    <name>PictureSpeech</name>
    <message>
        <source>Saved %1 in %2</source>
        <translation>حُفظ %1 في %2</translation>
    </message>
    <message>
        <source>Ctrl+P or Return prints; Tab reaches the Print button.</source>
        <translation>Ctrl+P أو Enter يطبع، ومفتاح Tab يصل إلى زر الطباعة.</translation>
    </message>
</context>
<context>
    <name>PredictLed</name>
    <message>
        <source>Predict %1</source>
        <translation>توقع %1</translation>
    </message>
</context>
<context>
    <name>ProbedWires</name>
    <message>
        <source>Remove from the timing diagram</source>
        <translation>إزالة من المخطط الزمني</translation>
    </message>
    <message>
        <source>Add to the timing diagram</source>
        <translation>إضافة إلى المخطط الزمني</translation>
    </message>
    <message>
        <source>%1 added to the timing diagram as probe %2</source>
        <translation>أضيف %1 إلى المخطط الزمني بوصفه المسبار %2</translation>
    </message>
    <message>
        <source>%1 removed from the timing diagram</source>
        <translation>أزيل %1 من المخطط الزمني</translation>
    </message>
</context>
<context>
    <name>ProjectorColours</name>
    <message>
        <source>Projector colours</source>
        <translation>ألوان جهاز العرض</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Signal levels shown</source>
        <translation>مستويات الإشارات ظاهرة</translation>
    </message>
    <message>
        <source>Signal levels hidden</source>
        <translation>مستويات الإشارات مخفية</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>Replay the last change</source>
        <translation>إعادة عرض آخر تغيير</translation>
    </message>
    <message>
        <source>Stop the replay</source>
        <translation>إيقاف الإعادة</translation>
    </message>
    <message>
        <source>gate delay %1 of %2</source>
        <translation>تأخير البوابة %1 من %2</translation>
    </message>
    <message>
        <source>Step one gate delay forward</source>
        <translation>التقدّم تأخير بوابة واحدًا</translation>
    </message>
    <message>
        <source>Step one gate delay back</source>
        <translation>الرجوع تأخير بوابة واحدًا</translation>
    </message>
    <message>
        <source>Go to the change</source>
        <translation>الانتقال إلى التغيير</translation>
    </message>
    <message>
        <source>Go to the settled state</source>
        <translation>الانتقال إلى الحالة المستقرة</translation>
    </message>
    <message>
        <source>Pause or resume the replay</source>
        <translation>إيقاف الإعادة مؤقتًا أو استئنافها</translation>
    </message>
</context>
<context>
    <name>ReplaySpeech</name>
    <message>
        <source>%1 has a glitch</source>
        <translation>في %1 نبضة عابرة</translation>
    </message>
    <message>
        <source>%1 rises to 1</source>
        <translation>%1 يرتفع إلى 1</translation>
    </message>
    <message>
        <source>%1 falls to 0</source>
        <translation>%1 ينخفض إلى 0</translation>
    </message>
    <message>
        <source>no LED changes; signals changing inside: %1</source>
        <translation>لا يتغير أي مصباح؛ الإشارات المتغيرة في الداخل: %1</translation>
    </message>
    <message>
        <source>nothing changes</source>
        <translation>لا شيء يتغير</translation>
    </message>
    <message>
        <source>Delay %1: %2.</source>
        <translation>التأخير %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; the product did not change.</source>
        <translation>
            <numerusform>استقر بعد %n من تأخيرات البوابات؛ لم يتغير الناتج.</numerusform>
            <numerusform>استقر بعد تأخير بوابة واحد (%n)؛ لم يتغير الناتج.</numerusform>
            <numerusform>استقر بعد تأخيري بوابة (%n)؛ لم يتغير الناتج.</numerusform>
            <numerusform>استقر بعد %n تأخيرات بوابة؛ لم يتغير الناتج.</numerusform>
            <numerusform>استقر بعد %n تأخيرًا للبوابة؛ لم يتغير الناتج.</numerusform>
            <numerusform>استقر بعد %n تأخير بوابة؛ لم يتغير الناتج.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Settled after %n gate delays; C%1 settled last.</source>
        <translation>
            <numerusform>استقر بعد %n من تأخيرات البوابات؛ واستقر C%1 أخيرًا.</numerusform>
            <numerusform>استقر بعد تأخير بوابة واحد (%n)؛ واستقر C%1 أخيرًا.</numerusform>
            <numerusform>استقر بعد تأخيري بوابة (%n)؛ واستقر C%1 أخيرًا.</numerusform>
            <numerusform>استقر بعد %n تأخيرات بوابة؛ واستقر C%1 أخيرًا.</numerusform>
            <numerusform>استقر بعد %n تأخيرًا للبوابة؛ واستقر C%1 أخيرًا.</numerusform>
            <numerusform>استقر بعد %n تأخير بوابة؛ واستقر C%1 أخيرًا.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResetActions</name>
    <message>
        <source>Open all switches</source>
        <translation>فتح كل المفاتيح</translation>
    </message>
    <message>
        <source>Keep the switches when I come back</source>
        <translation>إبقاء المفاتيح عند العودة</translation>
    </message>
</context>
<context>
    <name>SignalTable</name>
    <message>
        <source>Signals</source>
        <translation>الإشارات</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>الإشارة</translation>
    </message>
    <message>
        <source>Computed by</source>
        <translation>يحسبها</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Settled after</source>
        <translation>استقرت بعد</translation>
    </message>
    <message>
        <source>Read the signals</source>
        <translation>قراءة الإشارات</translation>
    </message>
    <message>
        <source>switch %1%2</source>
        <translation>المفتاح %1%2</translation>
    </message>
    <message numerus="yes">
        <source>%n gate delays</source>
        <translation>
            <numerusform>%n من تأخيرات البوابات</numerusform>
            <numerusform>تأخير بوابة واحد (%n)</numerusform>
            <numerusform>تأخيرا بوابة (%n)</numerusform>
            <numerusform>%n تأخيرات بوابة</numerusform>
            <numerusform>%n تأخيرًا للبوابة</numerusform>
            <numerusform>%n تأخير بوابة</numerusform>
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
        <translation>%1 %2. حاصل الضرب %3، بالثنائي %4</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>مغلق</translation>
    </message>
    <message>
        <source>open</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>%1 = %2, weight %3</source>
        <translation>%1 = %2، الوزن %3</translation>
    </message>
    <message>
        <source>Half adder: %1 + %2 = sum %3, carry %4</source>
        <translation>نصف جامع: %1 + %2 = المجموع %3، الحمل %4</translation>
    </message>
    <message>
        <source>4-bit adder
X = %1
Y = %2
sum = %3, carry %4</source>
        <translation>جامع 4 بت
X = %1
Y = %2
المجموع = %3، الحمل %4</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>البت %1</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>عشري</translation>
    </message>
    <message numerus="yes">
        <source>settled after %n gate delays in the last change</source>
        <translation>
            <numerusform>استقر بعد %n من تأخيرات البوابات في آخر تغيير</numerusform>
            <numerusform>استقر بعد تأخير بوابة واحد (%n) في آخر تغيير</numerusform>
            <numerusform>استقر بعد تأخيري بوابة (%n) في آخر تغيير</numerusform>
            <numerusform>استقر بعد %n تأخيرات بوابة في آخر تغيير</numerusform>
            <numerusform>استقر بعد %n تأخيرًا للبوابة في آخر تغيير</numerusform>
            <numerusform>استقر بعد %n تأخير بوابة في آخر تغيير</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>يستقر %1 بعد %n من تأخيرات البوابات على الأكثر</numerusform>
            <numerusform>يستقر %1 بعد تأخير بوابة واحد (%n) على الأكثر</numerusform>
            <numerusform>يستقر %1 بعد تأخيري بوابة (%n) على الأكثر</numerusform>
            <numerusform>يستقر %1 بعد %n تأخيرات بوابة على الأكثر</numerusform>
            <numerusform>يستقر %1 بعد %n تأخيرًا للبوابة على الأكثر</numerusform>
            <numerusform>يستقر %1 بعد %n تأخير بوابة على الأكثر</numerusform>
        </translation>
    </message>
    <message>
        <source>The display shows %1 times %2 equals %3, from before; all switches are open.</source>
        <translation>يعرض العرض %1 ضرب %2 يساوي %3، من قبل؛ وكل المفاتيح مفتوحة.</translation>
    </message>
    <message>
        <source>4-bit adder, X = %1, Y = %2, sum = %3, carry %4</source>
        <translation>جامع ذو 4 بتات، X = %1، Y = %2، المجموع = %3، الحمل %4</translation>
    </message>
    <message>
        <source>%1 %2. Product hidden.</source>
        <translation>%1 %2. حاصل الضرب مخفي.</translation>
    </message>
</context>
<context>
    <name>SummaryDialog</name>
    <message>
        <source>Exercises done</source>
        <translation>التمارين المنجزة</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>التمرين</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>right</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>حفظ كـ CSV…</translation>
    </message>
    <message>
        <source>Save the exercises</source>
        <translation>حفظ التمارين</translation>
    </message>
    <message>
        <source>exercises.csv</source>
        <translation>exercises.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 of %2 right in %3 min %4 s. Seed %5.</source>
        <translation>%1 من %2 صحيحة في %3 دقيقة %4 ثانية. البذرة %5.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>تعذر حفظ %1: %2</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
</context>
<context>
    <name>SwitchKeys</name>
    <message>
        <source>Switch %1: click it, or type %2 then %3</source>
        <translation>المفتاح %1: انقر عليه، أو اكتب %2 ثم %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>No switch %1 in this window; its switches are %2.</source>
        <translation>لا يوجد المفتاح %1 في هذه النافذة؛ مفاتيحها هي %2.</translation>
    </message>
</context>
<context>
    <name>TfBinMult</name>
    <message>
        <source>Binary multipliers</source>
        <translation>دوائر الضرب الثنائية</translation>
    </message>
    <message>
        <source>Logic gates application: Binary multipliers.</source>
        <translation>تطبيق البوابات المنطقية: دوائر الضرب الثنائية.</translation>
    </message>
    <message>
        <source>Construction of combinational binary multipliers.
=================================================
- A bit of the multiplier is ANDed with each bit of the multiplicand in as many levels as there are bits in the multiplier.
- The binary output in each level of AND gates is added with the product.
For J multiplier bits &amp; K multiplicand bits, you need J×K AND gates and J−1 K-bit adders to produce a product of J+K bits.</source>
        <translation>بناء دوائر الضرب الثنائية التوافقية.
====================================
- يدخل كل بت من المضروب فيه مع كل بت من المضروب بوابة AND، في مستويات بعدد بتات المضروب فيه.
- يُجمع الخرج الثنائي لكل مستوى من بوابات AND مع حاصل الضرب.
لـ J بت في المضروب فيه و K بت في المضروب، تحتاج إلى J×K بوابة AND و J−1 جامعًا بعرض K بت لإنتاج حاصل ضرب من J+K بت.</translation>
    </message>
    <message>
        <source>2x2-bits multiplier</source>
        <translation>دائرة ضرب 2x2 بت</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 4 x 2 = 8 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 4-bit-adder (1 FA).</source>
        <translation>دائرة ضرب ثنائية، 4 بت في 2 بت.
===============================
- تدخل بتات المضروب الـ 4 مع كل بت من بتات المضروب فيه الـ 2 بوابة AND في مستويين؛ يلزم ‪4 x 2 = 8‬ بوابات AND.
- يُجمع خرج كل مستوى من بوابات AND مع حاصل الضرب؛ يلزم ‪2 - 1 = 1‬ جامع بعرض 4 بت (جامع كامل واحد).</translation>
    </message>
    <message>
        <source>4x2-bits multiplier</source>
        <translation>دائرة ضرب 4x2 بت</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.
=================================
- The 4 bits of the multiplicand are ANDed with each of the 3 bits of the multiplier at 3 levels; need of 4 x 3 = 12 AND gates.
- The output in each level of AND gates is added with the product; need of 3 - 1 = 2 4-bit-adder (2 FA).</source>
        <translation>دائرة ضرب ثنائية، 4 بت في 3 بت.
===============================
- تدخل بتات المضروب الـ 4 مع كل بت من بتات المضروب فيه الـ 3 بوابة AND في 3 مستويات؛ يلزم ‪4 x 3 = 12‬ بوابة AND.
- يُجمع خرج كل مستوى من بوابات AND مع حاصل الضرب؛ يلزم ‪3 - 1 = 2‬ جامع بعرض 4 بت (جامعان كاملان).</translation>
    </message>
    <message>
        <source>4x3-bits multiplier</source>
        <translation>دائرة ضرب 4x3 بت</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.
=================================
- The 2 bits of the multiplicand are ANDed with each of the 2 bits of the multiplier at 2 levels; need of 2 x 2 = 4 AND gates.
- The output in each level of AND gates is added with the product; need of 2 - 1 = 1 2-bit-adder (2 half-adders).</source>
        <translation>دائرة ضرب ثنائية، 2 بت في 2 بت.
===============================
- تدخل بتات المضروب الـ 2 مع كل بت من بتات المضروب فيه الـ 2 بوابة AND في مستويين؛ يلزم ‪2 x 2 = 4‬ بوابات AND.
- يُجمع خرج كل مستوى من بوابات AND مع حاصل الضرب؛ يلزم ‪2 - 1 = 1‬ جامع بعرض 2 بت (نصفا جامع).</translation>
    </message>
    <message>
        <source>Electronics simulation.</source>
        <translation>محاكاة إلكترونية.</translation>
    </message>
    <message>
        <source>Using logic gates to make binary multiplier circuits.</source>
        <translation>بناء دوائر ضرب ثنائية باستخدام البوابات المنطقية.</translation>
    </message>
    <message>
        <source>Version 1.0 — written for the electronics classroom.</source>
        <translation>الإصدار 1.0 — كُتب لحصة الإلكترونيات.</translation>
    </message>
    <message>
        <source>About &quot;Pelmora&quot;</source>
        <translation>حول «Pelmora»</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>مساعدة لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Space opens the circuit window of the focused button.</source>
        <translation>يفتح مفتاح المسافة نافذة الدائرة للزر المحدد.</translation>
    </message>
    <message>
        <source>With a screen reader on, Tab goes on from the buttons into the explanations; Up and Down read them line by line.</source>
        <translation>مع قارئ الشاشة، ينتقل Tab من الأزرار إلى الشروح؛ ويقرؤها السهمان لأعلى ولأسفل سطرًا سطرًا.</translation>
    </message>
    <message>
        <source>F10 opens the menus; Alt pressed and released alone reaches the menu bar.</source>
        <translation>يفتح F10 القوائم؛ والضغط على Alt وحدها ثم تركها يصل إلى شريط القوائم.</translation>
    </message>
    <message>
        <source>Binary multipliers closed</source>
        <translation>جارٍ إغلاق دوائر الضرب الثنائية</translation>
    </message>
</context>
<context>
    <name>TfBinMult22</name>
    <message>
        <source>Binary multipliers</source>
        <translation>دوائر الضرب الثنائية</translation>
    </message>
    <message>
        <source>2-bit by 2-bit binary multiplier.</source>
        <translation>دائرة ضرب ثنائية، 2 بت في 2 بت.</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>انقر على المفاتيح لتطبيق الجهد على المداخل.</translation>
    </message>
    <message>
        <source>2 by 2 bit multiplication:</source>
        <translation>ضرب 2 بت في 2 بت:</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> عشري</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>العدد 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>العدد 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TfBinMult42</name>
    <message>
        <source>Binary multipliers</source>
        <translation>دوائر الضرب الثنائية</translation>
    </message>
    <message>
        <source>4-bit by 2-bit binary multiplier.</source>
        <translation>دائرة ضرب ثنائية، 4 بت في 2 بت.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>جامع 4 بت</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>انقر على المفاتيح لتطبيق الجهد على المداخل.</translation>
    </message>
    <message>
        <source>4 by 2 bit multiplication:</source>
        <translation>ضرب 4 بت في 2 بت:</translation>
    </message>
    <message>
        <source> Hex </source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source> Dec </source>
        <translation> عشري</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>العدد 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>العدد 2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>TfBinMult43</name>
    <message>
        <source>Binary multiplication</source>
        <translation>الضرب الثنائي</translation>
    </message>
    <message>
        <source>4-bit by 3-bit binary multiplier.</source>
        <translation>دائرة ضرب ثنائية، 4 بت في 3 بت.</translation>
    </message>
    <message>
        <source>4-bit FA</source>
        <translation>جامع 4 بت</translation>
    </message>
    <message>
        <source>Click the switches to give voltage to the inputs.</source>
        <translation>انقر على المفاتيح لتطبيق الجهد على المداخل.</translation>
    </message>
    <message>
        <source>Multiplication.</source>
        <translation>الضرب.</translation>
    </message>
    <message>
        <source>Multiplier:</source>
        <translation>المضروب فيه:</translation>
    </message>
    <message>
        <source>Multiplicand:</source>
        <translation>المضروب:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>الناتج:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>المضروب فيه</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>المضروب</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>binary</source>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
</context>
<context>
    <name>TimingDiagram</name>
    <message>
        <source>Timing diagram</source>
        <translation>المخطط الزمني</translation>
    </message>
    <message>
        <source> until delay %1, then %2</source>
        <translation> حتى التأخير %1، ثم %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Probe %1, %2</source>
        <translation>المسبار %1، %2</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>Copy picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>رسم SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>تعذّر حفظ الصورة باسم %1.</translation>
    </message>
    <message>
        <source>A picture can be saved only with one of these suffixes: %1.</source>
        <translation>لا يمكن حفظ الصورة إلا بأحد هذه الامتدادات: %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>The picture could not be drawn.</source>
        <translation>تعذّر رسم الصورة.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>تعذّرت طباعة الصورة.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long: a file name may have at most %n bytes, this one has %1.</source>
        <translation>
            <numerusform>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من %n من البايتات على الأكثر، وهذا الاسم من %1.</numerusform>
            <numerusform>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من بايت واحد (%n) على الأكثر، وهذا الاسم من %1.</numerusform>
            <numerusform>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من بايتين (%n) على الأكثر، وهذا الاسم من %1.</numerusform>
            <numerusform>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من %n بايتات على الأكثر، وهذا الاسم من %1.</numerusform>
            <numerusform>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من %n بايتًا على الأكثر، وهذا الاسم من %1.</numerusform>
            <numerusform>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من %n بايت على الأكثر، وهذا الاسم من %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Press F11 or Esc to leave full screen</source>
        <translation>اضغط F11 أو Esc للخروج من ملء الشاشة</translation>
    </message>
</context>
<context>
    <name>WireProbe</name>
    <message>
        <source>+Vs, the supply = %1</source>
        <translation>+Vs، التغذية = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V، صفر ثابت = %1</translation>
    </message>
    <message>
        <source>%1%2 from its switch</source>
        <translation>%1%2 من مفتاحه</translation>
    </message>
    <message>
        <source>sum bit %1 of %2</source>
        <translation>بت المجموع %1 من %2</translation>
    </message>
    <message>
        <source>carry into %1</source>
        <translation>الحمل إلى %1</translation>
    </message>
    <message>
        <source>carry out of %1</source>
        <translation>الحمل الخارج من %1</translation>
    </message>
    <message>
        <source>sum of %1</source>
        <translation>مجموع %1</translation>
    </message>
    <message>
        <source>carry of %1</source>
        <translation>حمل %1</translation>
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
        <translation>الحمل الداخل إلى الجامع الكامل 1 من %1، مثبت على 0</translation>
    </message>
    <message>
        <source>carry out of full adder 4 of %1</source>
        <translation>الحمل الخارج من الجامع الكامل 4 من %1</translation>
    </message>
    <message>
        <source>carry from full adder %1 into full adder %2 of %3</source>
        <translation>الحمل من الجامع الكامل %1 إلى الجامع الكامل %2 من %3</translation>
    </message>
    <message>
        <source>sum of the first half adder in full adder %1 of %2</source>
        <translation>مجموع نصف الجامع الأول في الجامع الكامل %1 من %2</translation>
    </message>
    <message>
        <source>carry of the first half adder in full adder %1 of %2</source>
        <translation>حمل نصف الجامع الأول في الجامع الكامل %1 من %2</translation>
    </message>
    <message>
        <source>carry of the second half adder in full adder %1 of %2</source>
        <translation>حمل نصف الجامع الثاني في الجامع الكامل %1 من %2</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Show the working</source>
        <translation>إظهار خطوات الحل</translation>
    </message>
    <message>
        <source>Type A as a number</source>
        <translation>اكتب A كعدد</translation>
    </message>
    <message>
        <source>Type B as a number</source>
        <translation>اكتب B كعدد</translation>
    </message>
    <message>
        <source>The working shown</source>
        <translation>خطوات الحل معروضة</translation>
    </message>
    <message>
        <source>The working hidden</source>
        <translation>خطوات الحل مخفية</translation>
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
        <translation>خطوات الحل</translation>
    </message>
    <message>
        <source>Bit %1</source>
        <translation>البت %1</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Times A</source>
        <translation>ضرب A</translation>
    </message>
    <message>
        <source>Row A%1 times B</source>
        <translation>الصف A%1 ضرب B</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>Carries of adder %1</source>
        <translation>حمل الجامع %1</translation>
    </message>
    <message>
        <source>Product C</source>
        <translation>الناتج C</translation>
    </message>
</context>
<context>
    <name>access</name>
    <message>
        <source>LED %1, lit</source>
        <translation>مصباح LED %1، مضاء</translation>
    </message>
    <message>
        <source>LED %1, dark</source>
        <translation>مصباح LED %1، مطفأ</translation>
    </message>
    <message>
        <source>Switch %1</source>
        <translation>المفتاح %1</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>الدائرة</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Shows this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Exercise sets come from seed N, so a whole class gets the same set.</source>
        <translation>تأتي مجموعات التمارين من البذرة N، فيحصل الصف كله على المجموعة نفسها.</translation>
    </message>
    <message>
        <source>Exercise sets come from FILE, one exercise a line.</source>
        <translation>تأتي مجموعات التمارين من الملف FILE، تمرين في كل سطر.</translation>
    </message>
    <message>
        <source>Class mode: no signal levels, probes, value tooltips or replay.</source>
        <translation>وضع الصف: بلا مستويات الإشارات ولا المجسات ولا تلميحات القيم ولا الإعادة.</translation>
    </message>
    <message>
        <source>See how binary multipliers are built from AND gates and adders.</source>
        <translation>يبيّن كيف تُبنى المضاعِفات الثنائية من بوابات AND والجوامع.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -style, work as in every Qt program.</source>
        <translation>خيارات Qt نفسها، مثل ‎-platform و‎-style، تعمل كما في كل برنامج Qt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع ‏&apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Invalid value &apos;%1&apos; for %2: give a whole number from 1 to %3.</source>
        <translation>قيمة غير صالحة ‏&apos;%1&apos; للخيار %2: أعطِ عددًا صحيحًا من 1 إلى %3.</translation>
    </message>
    <message>
        <source>Missing file name after %1.</source>
        <translation>اسم الملف مفقود بعد %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>جرّب ‏&apos;%1 --help&apos; لمزيد من المعلومات.</translation>
    </message>
</context>
<context>
    <name>exercises</name>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>أطول من %1 حرفًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; ليس عددًا</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 خارج المدى من 0 إلى %3</translation>
    </message>
    <message>
        <source>write it as &quot;%1&quot;</source>
        <translation>اكتبه بالشكل &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The product</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>this circuit has no AND gate &quot;%1&quot;</source>
        <translation>لا توجد في هذه الدائرة بوابة AND &quot;%1&quot;</translation>
    </message>
    <message>
        <source>this circuit has no product bit &quot;%1&quot;</source>
        <translation>لا يوجد في هذه الدائرة بت ناتج &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown exercise &quot;%1&quot;; use product, wire, switches or delay</source>
        <translation>تمرين غير معروف &quot;%1&quot;؛ استخدم product أو wire أو switches أو delay</translation>
    </message>
    <message>
        <source>The file holds no exercises.</source>
        <translation>لا يحتوي الملف على تمارين.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
</context>
<context>
    <name>screenreader</name>
    <message>
        <source>Type a switch&apos;s name to toggle it, the letter and then the digit: %1.</source>
        <translation>اكتب اسم المفتاح لتبديله، الحرف ثم الرقم: %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Tab moves to the next control, Space presses the focused button.</source>
        <translation>ينتقل Tab إلى العنصر التالي، ويضغط مفتاح المسافة الزر المحدد.</translation>
    </message>
    <message>
        <source>Keyboard help</source>
        <translation>مساعدة لوحة المفاتيح</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>cannot open a display: DISPLAY is not set.</source>
        <translation>تعذّر فتح شاشة: المتغير DISPLAY غير مضبوط.</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;.</source>
        <translation>تعذّر فتح الشاشة &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Start it from a desktop session, or see the README for running it without one.</source>
        <translation>شغّله من جلسة سطح مكتب، أو راجع ملف README لتشغيله بدونها.</translation>
    </message>
</context>
</TS>
