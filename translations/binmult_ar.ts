<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
</context>
<context>
    <name>LevelsView</name>
    <message>
        <source>Show signal levels</source>
        <translation>إظهار مستويات الإشارات</translation>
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
        <source>settled after %1 gate delays in the last change</source>
        <translation>استقر بعد %1 من تأخيرات البوابات في آخر تغيير</translation>
    </message>
    <message>
        <source>%1 settles after at most %2 gate delays</source>
        <translation>يستقر %1 بعد %2 من تأخيرات البوابات على الأكثر</translation>
    </message>
    <message>
        <source>A%1 and B%2: %3</source>
        <translation>A%1 و B%2: %3</translation>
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
        <source>The name is too long: a file name may have at most %1 bytes, this one has %2.</source>
        <translation>الاسم طويل جدًا: يجوز أن يتكون اسم الملف من %1 بايت على الأكثر، وهذا الاسم من %2.</translation>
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
</context>
<context>
    <name>WireProbe</name>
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
        <source>+Vs, the supply = %1</source>
        <translation>+Vs، التغذية = %1</translation>
    </message>
    <message>
        <source>0V, a constant 0 = %1</source>
        <translation>0V، صفر ثابت = %1</translation>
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
</TS>
