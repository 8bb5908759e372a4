"""The eight picture stories' words in the four languages: pages, keywords and questions.

`story_content.py` turns each story into its four scripts ("script_ES" ... "script_PT"),
draws the pictures the scripts name and lays out the bundle and built-in folders;
`tools/story-sounds.sh` voices the same texts. A text is `T(en, es, pt, ar)`; Arabic is
written in logical order, as the text tables hold it."""

LANGS = ["es", "en", "ar", "pt"]
ALL_PREVIOUS = "with_all_the_previous_ones"


def T(en, es, pt, ar):
    return {"en": en, "es": es, "pt": pt, "ar": ar}


def page(pid, text, title=False, image=None):
    p = {"id": pid, "text": text}
    if title:
        p["title"] = True
    if image:
        p["image"] = image
    return p


def text_question(setid, qid, question, options):
    """`options`: (text, correct) pairs, voiced as qid_a, qid_b...; an option whose text is
    the string ALL_PREVIOUS is the all-of-the-above answer, voiced by that name."""
    out = []
    for i, (text, correct) in enumerate(options):
        if text == ALL_PREVIOUS:
            out.append({"text": ALL_OF_THEM, "correct": correct, "audioId": ALL_PREVIOUS})
        else:
            out.append({"text": text, "correct": correct, "audioId": "%s_%s" % (qid, "abcdef"[i])})
    return {"setid": setid, "type": "text", "data": {"text": question, "audioId": qid, "options": out}}


def ordering_question(setid, qid, events):
    return {"setid": setid, "type": "ordering",
            "data": {"options": [{"text": e, "audioId": "%s_%d" % (qid, i + 1)} for i, e in enumerate(events)]}}


def legacy_question(setid, qid, question, options, answer):
    """The older form: options keyed by their clip name, the right one named by "answer"."""
    return {"legacy": True, "setid": setid, "id": qid, "text": question,
            "options": [("%s_%s" % (qid, "abcdef"[i]), text) for i, text in enumerate(options)],
            "answer": "%s_%s" % (qid, "abcdef"[answer])}


ALL_OF_THEM = T("All of them", "Todas las anteriores", "Todas as anteriores", "كل ما سبق")

# The texts of the question screens' companion lines (key = clip name), for the four tables.
COMPANION = {
    "companion_story_question_image": T(
        "Which pictures are in the story? Tap them all!",
        "¿Qué dibujos salen en el cuento? ¡Tócalos todos!",
        "Que desenhos aparecem na história? Toca em todos!",
        "ما الصور الموجودة في القصة؟ المسها كلها!"),
    "companion_story_question_try_again": T(
        "Oops, not quite. Let's try again!",
        "¡Uy, casi! Vamos a intentarlo otra vez.",
        "Ups, quase! Vamos tentar outra vez.",
        "أوه، ليس تمامًا. لنحاول مرة أخرى!"),
    "companion_story_question_missing_options": T(
        "Good! But there are more right answers. Find them all!",
        "¡Bien! Pero hay más respuestas correctas. ¡Encuéntralas todas!",
        "Muito bem! Mas há mais respostas certas. Encontra-as todas!",
        "أحسنت! لكن هناك إجابات صحيحة أخرى. جدها كلها!"),
    "companion_story_question_ordering": T(
        "Put the numbers in order: what happened first?",
        "Ordena los números: ¿qué pasó primero?",
        "Põe os números por ordem: o que aconteceu primeiro?",
        "رتّب الأرقام: ماذا حدث أولًا؟"),
    "companion_story_question_ordering_2": T(
        "Drag each number to its place in the story.",
        "Arrastra cada número a su lugar en el cuento.",
        "Arrasta cada número para o seu lugar na história.",
        "اسحب كل رقم إلى مكانه في القصة."),
}

# The letters the simple questions voice before each option, as a child hears them named.
LETTERS = {
    "a": T("A", "A", "A", "إيه"),
    "b": T("B", "Be", "Bê", "بي"),
    "c": T("C", "Ce", "Cê", "سي"),
    "d": T("D", "De", "Dê", "دي"),
}

DINOSAURS = {
    "house": "NAT",
    "keywords": [
        ("dinosaur", T("dinosaurs", "dinosaurios", "dinossauros", "الديناصورات")),
        ("baby_dinosaur", T("baby dinosaurs", "dinosaurios bebé", "dinossauros bebés", "الديناصورات الصغيرة")),
        ("meteorite", T("meteorite", "meteorito", "meteorito", "نيزك")),
        ("volcano", T("volcanoes", "volcanes", "vulcões", "البراكين")),
        ("*disappear", T("disappeared", "desaparecieron", "desapareceram", "اختفت")),
    ],
    "chapters": [
        {
            "pages": [
                page("p0", T("The Last Days of the Dinosaurs", "Los últimos días de los dinosaurios",
                             "Os últimos dias dos dinossauros", "آخر أيام الديناصورات"), title=True, image="title"),
                page("p1", T(
                    "Long, long ago, before there were any people, the Earth was full of dinosaurs. "
                    "Some were as big as a house, and some were as small as a chicken.",
                    "Hace mucho, mucho tiempo, antes de que hubiera personas, la Tierra estaba llena de dinosaurios. "
                    "Algunos eran tan grandes como una casa y otros tan pequeños como una gallina.",
                    "Há muito, muito tempo, antes de haver pessoas, a Terra estava cheia de dinossauros. "
                    "Alguns eram tão grandes como uma casa e outros tão pequenos como uma galinha.",
                    "منذ زمن بعيد جدًا، قبل أن يوجد الناس، كانت الأرض مليئة بالديناصورات. "
                    "بعضها كان كبيرًا مثل البيت، وبعضها كان صغيرًا مثل الدجاجة.")),
                page("p2", T(
                    "Tyrannosaurus had sharp teeth and tiny arms. Triceratops had three horns "
                    "and munched on green ferns all day long.",
                    "El tiranosaurio tenía dientes afilados y brazos muy cortitos. El triceratops tenía tres cuernos "
                    "y comía helechos verdes todo el día.",
                    "O tiranossauro tinha dentes afiados e braços muito curtinhos. O tricerátopo tinha três chifres "
                    "e comia fetos verdes o dia inteiro.",
                    "كان للتيرانوصور أسنان حادة وذراعان صغيرتان. وكان للترايسيراتوبس ثلاثة قرون، "
                    "وكان يأكل النباتات الخضراء طوال اليوم.")),
                page("p3", T(
                    "Mother dinosaurs laid eggs in big nests. Crack, crack! The baby dinosaurs came out "
                    "and looked around. Hello, world!",
                    "Las mamás dinosaurio ponían huevos en grandes nidos. ¡Crac, crac! Los dinosaurios bebé salían "
                    "y miraban a su alrededor. ¡Hola, mundo!",
                    "As mamãs dinossauro punham ovos em grandes ninhos. Crac, crac! Os dinossauros bebés saíam "
                    "e olhavam à sua volta. Olá, mundo!",
                    "كانت أمهات الديناصورات تضع البيض في أعشاش كبيرة. طق، طق! خرجت الديناصورات الصغيرة "
                    "ونظرت حولها. مرحبًا أيها العالم!")),
            ],
            "questions": [
                text_question(1, "q1", T("What came out of the eggs?", "¿Qué salió de los huevos?",
                                         "O que saiu dos ovos?", "ماذا خرج من البيض؟"),
                              [(T("Baby dinosaurs", "Dinosaurios bebé", "Dinossauros bebés", "ديناصورات صغيرة"), True),
                               (T("Little fish", "Pececitos", "Peixinhos", "أسماك صغيرة"), False),
                               (T("Kittens", "Gatitos", "Gatinhos", "قطط صغيرة"), False)]),
                text_question(1, "q2", T("How many horns did Triceratops have?",
                                         "¿Cuántos cuernos tenía el triceratops?",
                                         "Quantos chifres tinha o tricerátopo?",
                                         "كم قرنًا كان للترايسيراتوبس؟"),
                              [(T("Three", "Tres", "Três", "ثلاثة"), True),
                               (T("One", "Uno", "Um", "واحد"), False),
                               (T("Five", "Cinco", "Cinco", "خمسة"), False)]),
                text_question(2, "q3", T("What did Tyrannosaurus have?", "¿Qué tenía el tiranosaurio?",
                                         "O que tinha o tiranossauro?", "ماذا كان لدى التيرانوصور؟"),
                              [(T("Sharp teeth", "Dientes afilados", "Dentes afiados", "أسنان حادة"), True),
                               (T("Tiny arms", "Brazos cortitos", "Braços curtinhos", "ذراعان صغيرتان"), True),
                               (T("A long tail", "Una cola larga", "Uma cauda comprida", "ذيل طويل"), True),
                               (ALL_PREVIOUS, True)]),
            ],
        },
        {
            "pages": [
                page("p4", T(
                    "One day, a giant rock from space, a meteorite, flew towards the Earth. "
                    "It shone like a shooting star.",
                    "Un día, una roca gigante del espacio, un meteorito, voló hacia la Tierra. "
                    "Brillaba como una estrella fugaz.",
                    "Um dia, uma rocha gigante do espaço, um meteorito, voou em direção à Terra. "
                    "Brilhava como uma estrela cadente.",
                    "في يوم من الأيام، طارت صخرة عملاقة من الفضاء نحو الأرض، إنها نيزك. "
                    "كان يلمع مثل نجم ساقط.")),
                page("p5", T(
                    "Boom! The meteorite crashed into the Earth. Volcanoes puffed out smoke, "
                    "and dark clouds covered the sun.",
                    "¡Bum! El meteorito chocó contra la Tierra. Los volcanes echaban humo "
                    "y unas nubes oscuras taparon el sol.",
                    "Bum! O meteorito chocou com a Terra. Os vulcões deitavam fumo "
                    "e nuvens escuras taparam o sol.",
                    "بوم! اصطدم النيزك بالأرض. أطلقت البراكين الدخان، "
                    "وغطّت الغيوم السوداء الشمس.")),
                page("p6", T(
                    "Without the warm sun, the plants could not grow. The dinosaurs had less and less food, "
                    "and slowly the big dinosaurs disappeared.",
                    "Sin el sol calentito, las plantas no podían crecer. Los dinosaurios tenían cada vez menos comida "
                    "y, poco a poco, los grandes dinosaurios desaparecieron.",
                    "Sem o sol quentinho, as plantas não conseguiam crescer. Os dinossauros tinham cada vez menos comida "
                    "e, pouco a pouco, os grandes dinossauros desapareceram.",
                    "من دون الشمس الدافئة، لم تستطع النباتات أن تنمو. صار طعام الديناصورات يقل ويقل، "
                    "وشيئًا فشيئًا اختفت الديناصورات الكبيرة.")),
            ],
            "questions": [
                ordering_question(1, "q4", [
                    T("Dinosaurs lived on the Earth", "Los dinosaurios vivían en la Tierra",
                      "Os dinossauros viviam na Terra", "عاشت الديناصورات على الأرض"),
                    T("A meteorite flew towards the Earth", "Un meteorito voló hacia la Tierra",
                      "Um meteorito voou em direção à Terra", "طار نيزك نحو الأرض"),
                    T("The meteorite crashed: boom!", "El meteorito chocó: ¡bum!", "O meteorito chocou: bum!",
                      "اصطدم النيزك: بوم!"),
                    T("Dark clouds covered the sun", "Nubes oscuras taparon el sol", "Nuvens escuras taparam o sol",
                      "غطّت الغيوم السوداء الشمس"),
                ]),
                legacy_question(2, "q5", T("What covered the sun?", "¿Qué tapó el sol?", "O que tapou o sol?",
                                           "ماذا غطّى الشمس؟"),
                                [T("Dark clouds", "Nubes oscuras", "Nuvens escuras", "غيوم سوداء"),
                                 T("A rainbow", "Un arcoíris", "Um arco-íris", "قوس قزح"),
                                 T("A big balloon", "Un globo grande", "Um balão grande", "بالون كبير")], 0),
            ],
        },
        {
            "pages": [
                page("p7", T(
                    "But not all dinosaurs disappeared! Some small dinosaurs with feathers became birds. "
                    "So when you see a bird, say hello to a little dinosaur!",
                    "¡Pero no todos los dinosaurios desaparecieron! Algunos dinosaurios pequeños con plumas "
                    "se convirtieron en pájaros. Así que, cuando veas un pájaro, ¡saluda a un pequeño dinosaurio!",
                    "Mas nem todos os dinossauros desapareceram! Alguns dinossauros pequenos com penas "
                    "transformaram-se em pássaros. Por isso, quando vires um pássaro, diz olá a um pequeno dinossauro!",
                    "لكن ليست كل الديناصورات اختفت! بعض الديناصورات الصغيرة ذات الريش صارت طيورًا. "
                    "فإذا رأيت طائرًا، قل مرحبًا لديناصور صغير!")),
            ],
        },
    ],
}


def short_story(house, title, p1, p2, end, keywords, question, options):
    """A title page and two pages, one simple question, a one-page ending."""
    return {
        "house": house,
        "keywords": keywords,
        "chapters": [
            {"pages": [page("p0", title, title=True, image="title"), page("p1", p1), page("p2", p2)],
             "questions": [text_question(1, "q1", question, [(o, i == 0) for i, o in enumerate(options)])]},
            {"pages": [page("p3", end)]},
        ],
    }


STORIES = {
    "K_NAT_Extinction_Dinosaurs": DINOSAURS,
    "PK_LIN_First_Day_School": short_story(
        "LIN",
        T("Leo's First Day of School", "El primer día de cole de Leo", "O primeiro dia de escola do Leo",
          "اليوم الأول لليو في المدرسة"),
        T("Today is Leo's first day of school. He has a new red backpack, but his tummy feels funny.",
          "Hoy es el primer día de cole de Leo. Tiene una mochila roja nueva, pero siente cosquillas en la barriga.",
          "Hoje é o primeiro dia de escola do Leo. Tem uma mochila vermelha nova, mas sente a barriga às voltas.",
          "اليوم هو أول يوم لليو في المدرسة. عنده حقيبة حمراء جديدة، لكنه يشعر بدغدغة في بطنه."),
        T("His teacher smiles and says hello. Leo meets a girl called Ana, and they paint a big yellow sun together.",
          "Su maestra sonríe y le dice hola. Leo conoce a una niña llamada Ana y juntos pintan un gran sol amarillo.",
          "A professora sorri e diz olá. O Leo conhece uma menina chamada Ana e juntos pintam um grande sol amarelo.",
          "تبتسم المعلمة وتقول مرحبًا. يتعرّف ليو على بنت اسمها آنا، ويرسمان معًا شمسًا صفراء كبيرة."),
        T("When Mum comes back, Leo runs to her. School is fun, he says. Can I come back tomorrow?",
          "Cuando mamá vuelve, Leo corre hacia ella. El cole es divertido, dice. ¿Puedo volver mañana?",
          "Quando a mãe volta, o Leo corre para ela. A escola é divertida, diz ele. Posso voltar amanhã?",
          "عندما تعود أمه، يركض ليو إليها ويقول: المدرسة ممتعة! هل أستطيع أن أعود غدًا؟"),
        [("backpack", T("backpack", "mochila", "mochila", "حقيبة")),
         ("teacher", T("teacher", "maestra", "professora", "المعلمة")),
         ("sun", T("sun", "sol", "sol", "شمسًا"))],
        T("What colour was Leo's backpack?", "¿De qué color era la mochila de Leo?",
          "De que cor era a mochila do Leo?", "ما لون حقيبة ليو؟"),
        [T("Red", "Roja", "Vermelha", "أحمر"), T("Blue", "Azul", "Azul", "أزرق"),
         T("Green", "Verde", "Verde", "أخضر")]),
    "PK_MAT_Numbers_Cookies": short_story(
        "MAT",
        T("Counting Cookies", "Contando galletas", "A contar bolachas", "نعدّ الكعك"),
        T("Mia and Grandma bake cookies. They put one, two, three, four, five cookies on the tray.",
          "Mía y la abuela hacen galletas. Ponen una, dos, tres, cuatro, cinco galletas en la bandeja.",
          "A Mia e a avó fazem bolachas. Põem uma, duas, três, quatro, cinco bolachas no tabuleiro.",
          "تخبز ميا وجدتها الكعك. تضعان واحدة، اثنتين، ثلاثًا، أربعًا، خمس كعكات في الصينية."),
        T("The oven goes ding! Max the dog eats one cookie. Now there are four cookies left.",
          "¡El horno hace ding! El perro Max se come una galleta. Ahora quedan cuatro galletas.",
          "O forno faz ding! O cão Max come uma bolacha. Agora ficam quatro bolachas.",
          "يرن الفرن: دينغ! يأكل الكلب ماكس كعكة واحدة. الآن بقيت أربع كعكات."),
        T("Mia shares the cookies: one for Grandma, one for Dad, one for Mum and one for her. Yummy!",
          "Mía reparte las galletas: una para la abuela, una para papá, una para mamá y una para ella. ¡Qué ricas!",
          "A Mia reparte as bolachas: uma para a avó, uma para o pai, uma para a mãe e uma para ela. Que boas!",
          "تقسم ميا الكعك: واحدة للجدة، وواحدة للأب، وواحدة للأم، وواحدة لها. لذيذ!"),
        [("cookie", T("cookies", "galletas", "bolachas", "الكعك")),
         ("oven", T("oven", "horno", "forno", "الفرن")),
         ("tray", T("tray", "bandeja", "tabuleiro", "الصينية"))],
        T("How many cookies were left after Max ate one?", "¿Cuántas galletas quedaron después de que Max se comiera una?",
          "Quantas bolachas ficaram depois de o Max comer uma?", "كم كعكة بقيت بعد أن أكل ماكس واحدة؟"),
        [T("Four", "Cuatro", "Quatro", "أربع"), T("Two", "Dos", "Duas", "اثنتان"), T("Six", "Seis", "Seis", "ست")]),
    "PK_KIN_First_Olympics": short_story(
        "KIN",
        T("Sam's First Sports Day", "El primer día de deportes de Sam", "O primeiro dia de desporto do Sam",
          "أول يوم رياضي لسام"),
        T("It is sports day at the park. Sam stretches his arms and legs. He is ready to run!",
          "Es el día de deportes en el parque. Sam estira los brazos y las piernas. ¡Está listo para correr!",
          "É dia de desporto no parque. O Sam estica os braços e as pernas. Está pronto para correr!",
          "إنه اليوم الرياضي في الحديقة. يمدّ سام ذراعيه وساقيه. إنه مستعد للجري!"),
        T("Ready, steady, go! Sam runs fast. He trips and falls, but he gets up and keeps on running.",
          "¡Preparados, listos, ya! Sam corre rápido. Tropieza y se cae, pero se levanta y sigue corriendo.",
          "Preparar, apontar, já! O Sam corre depressa. Tropeça e cai, mas levanta-se e continua a correr.",
          "استعد، انطلق! يجري سام بسرعة. يتعثّر ويسقط، لكنه ينهض ويواصل الجري."),
        T("Sam does not win, but everybody claps. He gets a shiny medal for trying his best!",
          "Sam no gana, pero todos aplauden. ¡Recibe una medalla brillante por esforzarse mucho!",
          "O Sam não ganha, mas todos batem palmas. Recebe uma medalha brilhante por se esforçar muito!",
          "لم يفز سام، لكن الجميع صفّقوا له. حصل على ميدالية لامعة لأنه بذل كل جهده!"),
        [("park", T("park", "parque", "parque", "الحديقة")),
         ("legs", T("legs", "piernas", "pernas", "ساقيه")),
         ("medal", T("medal", "medalla", "medalha", "ميدالية"))],
        T("What did Sam do after he fell?", "¿Qué hizo Sam después de caerse?", "O que fez o Sam depois de cair?",
          "ماذا فعل سام بعد أن سقط؟"),
        [T("He got up and kept running", "Se levantó y siguió corriendo", "Levantou-se e continuou a correr",
           "نهض وواصل الجري"),
         T("He went home", "Se fue a casa", "Foi para casa", "ذهب إلى البيت"),
         T("He went to sleep", "Se echó a dormir", "Foi dormir", "نام")]),
    "K_MUS_First_Instrument": short_story(
        "MUS",
        T("Lucy's First Instrument", "El primer instrumento de Lucía", "O primeiro instrumento da Lúcia",
          "أول آلة موسيقية للوسي"),
        T("Lucy visits the music shop. She taps a drum: boom, boom! She strums a guitar: ting, ting!",
          "Lucía visita la tienda de música. Toca un tambor: ¡pom, pom! Rasguea una guitarra: ¡tin, tin!",
          "A Lúcia visita a loja de música. Toca um tambor: pum, pum! Dedilha uma guitarra: tim, tim!",
          "تزور لوسي متجر الموسيقى. تنقر على الطبل: بوم، بوم! وتعزف على الجيتار: تن، تن!"),
        T("Then she blows into a little flute. Toot, toot! It sounds like a singing bird.",
          "Luego sopla una flauta pequeña. ¡Fiu, fiu! Suena como un pájaro que canta.",
          "Depois sopra numa flauta pequenina. Fiu, fiu! Soa como um pássaro a cantar.",
          "ثم تنفخ في ناي صغير. توت، توت! يبدو صوته مثل طائر يغني."),
        T("Lucy chooses the flute. Every day she plays a happy song for her family.",
          "Lucía elige la flauta. Cada día toca una canción alegre para su familia.",
          "A Lúcia escolhe a flauta. Todos os dias toca uma canção alegre para a família.",
          "تختار لوسي الناي. وكل يوم تعزف أغنية سعيدة لعائلتها."),
        [("drum", T("drum", "tambor", "tambor", "الطبل")),
         ("guitar", T("guitar", "guitarra", "guitarra", "الجيتار")),
         ("flute", T("flute", "flauta", "flauta", "ناي"))],
        T("Which instrument did Lucy choose?", "¿Qué instrumento eligió Lucía?", "Que instrumento escolheu a Lúcia?",
          "أي آلة اختارت لوسي؟"),
        [T("The flute", "La flauta", "A flauta", "الناي"), T("The drum", "El tambor", "O tambor", "الطبل"),
         T("The guitar", "La guitarra", "A guitarra", "الجيتار")]),
    "K_VIS_Trembling_Girl": short_story(
        "VIS",
        T("The Trembling Girl", "La niña que temblaba", "A menina que tremia", "البنت التي كانت ترتجف"),
        T("Nora trembled with cold on a snowy winter day. Everything around her was white and grey.",
          "Nora temblaba de frío en un día de invierno con nieve. Todo a su alrededor era blanco y gris.",
          "A Nora tremia de frio num dia de inverno com neve. Tudo à sua volta era branco e cinzento.",
          "كانت نورا ترتجف من البرد في يوم شتوي مثلج. كان كل شيء حولها أبيض ورماديًا."),
        T("Her friend Tom gave her a warm red scarf and a yellow hat. Then they painted an orange sun on the window.",
          "Su amigo Tom le dio una bufanda roja y calentita y un gorro amarillo. Luego pintaron un sol naranja en la ventana.",
          "O amigo Tom deu-lhe um cachecol vermelho e quentinho e um gorro amarelo. Depois pintaram um sol cor de laranja na janela.",
          "أعطاها صديقها توم وشاحًا أحمر دافئًا وقبعة صفراء. ثم رسما شمسًا برتقالية على النافذة."),
        T("Nora stopped trembling. The bright colours made her feel warm and happy!",
          "Nora dejó de temblar. ¡Los colores alegres la hicieron sentir calentita y feliz!",
          "A Nora deixou de tremer. As cores alegres fizeram-na sentir quentinha e feliz!",
          "توقفت نورا عن الارتجاف. جعلتها الألوان الزاهية تشعر بالدفء والسعادة!"),
        [("scarf", T("scarf", "bufanda", "cachecol", "وشاحًا")),
         ("hat", T("hat", "gorro", "gorro", "قبعة")),
         ("window", T("window", "ventana", "janela", "النافذة"))],
        T("What colour was the scarf?", "¿De qué color era la bufanda?", "De que cor era o cachecol?",
          "ما لون الوشاح؟"),
        [T("Red", "Roja", "Vermelho", "أحمر"), T("Blue", "Azul", "Azul", "أزرق"),
         T("Green", "Verde", "Verde", "أخضر")]),
    "K_INTER_My_Pink_Skateboard": short_story(
        "INTER",
        T("My Pink Skateboard", "Mi monopatín rosa", "O meu skate cor-de-rosa", "لوح التزلج الوردي"),
        T("Kim has a pink skateboard. It has four wheels and shiny stars on top.",
          "Kim tiene un monopatín rosa. Tiene cuatro ruedas y estrellas brillantes encima.",
          "A Kim tem um skate cor-de-rosa. Tem quatro rodas e estrelas brilhantes em cima.",
          "عند كيم لوح تزلج وردي. له أربع عجلات ونجوم لامعة فوقه."),
        T("At the park, Kim sees a boy sitting all alone. Do you want to ride with me, she asks.",
          "En el parque, Kim ve a un niño sentado solo. ¿Quieres montar conmigo?, le pregunta.",
          "No parque, a Kim vê um menino sentado sozinho. Queres andar comigo?, pergunta ela.",
          "في الحديقة، ترى كيم ولدًا يجلس وحده. فتسأله: هل تريد أن تتزلج معي؟"),
        T("They take turns and laugh together. Sharing made Kim a new friend!",
          "Se turnan y se ríen juntos. ¡Compartir le dio a Kim un nuevo amigo!",
          "Andam à vez e riem-se juntos. Partilhar deu à Kim um novo amigo!",
          "يتناوبان ويضحكان معًا. المشاركة جعلت لكيم صديقًا جديدًا!"),
        [("skateboard", T("skateboard", "monopatín", "skate", "لوح تزلج")),
         ("wheels", T("wheels", "ruedas", "rodas", "عجلات")),
         ("park", T("park", "parque", "parque", "الحديقة"))],
        T("What did Kim do with her skateboard?", "¿Qué hizo Kim con su monopatín?", "O que fez a Kim com o skate?",
          "ماذا فعلت كيم بلوح التزلج؟"),
        [T("She shared it", "Lo compartió", "Partilhou-o", "شاركته"), T("She hid it", "Lo escondió", "Escondeu-o",
                                                                          "خبّأته"),
         T("She threw it away", "Lo tiró", "Deitou-o fora", "رمته")]),
    "K_INTRA_A_Day_Of_Bad_Mood": short_story(
        "INTRA",
        T("A Day of Bad Mood", "Un día de mal humor", "Um dia de mau humor", "يوم مزاج سيئ"),
        T("Ben woke up grumpy. His toast was cold, and it was raining outside. Grr, said Ben.",
          "Ben se despertó gruñón. Su tostada estaba fría y fuera llovía. Grrr, dijo Ben.",
          "O Ben acordou rabugento. A torrada estava fria e lá fora chovia. Grrr, disse o Ben.",
          "استيقظ بن غاضبًا. كان خبزه المحمص باردًا، وكانت السماء تمطر في الخارج. قال بن: غرر!"),
        T("Mum gave Ben a big hug and said: let's take three deep breaths. In and out, in and out, in and out.",
          "Mamá le dio a Ben un gran abrazo y le dijo: vamos a respirar hondo tres veces. Dentro y fuera, dentro y fuera, dentro y fuera.",
          "A mãe deu ao Ben um grande abraço e disse: vamos respirar fundo três vezes. Para dentro e para fora, três vezes.",
          "عانقت الأم بن عناقًا كبيرًا وقالت: لنأخذ ثلاثة أنفاس عميقة. شهيق وزفير، شهيق وزفير، شهيق وزفير."),
        T("Ben felt calm again. He jumped in the puddles and smiled. Bad moods can go away!",
          "Ben se sintió tranquilo otra vez. Saltó en los charcos y sonrió. ¡El mal humor se puede ir!",
          "O Ben sentiu-se calmo outra vez. Saltou nas poças e sorriu. O mau humor pode ir embora!",
          "شعر بن بالهدوء من جديد. قفز في البرك وابتسم. المزاج السيئ يمكن أن يذهب!"),
        [("toast", T("toast", "tostada", "torrada", "خبزه المحمص")),
         ("hug", T("hug", "abrazo", "abraço", "عناقًا")),
         ("puddle", T("puddles", "charcos", "poças", "البرك"))],
        T("What helped Ben feel calm?", "¿Qué ayudó a Ben a sentirse tranquilo?",
          "O que ajudou o Ben a sentir-se calmo?", "ما الذي ساعد بن على الشعور بالهدوء؟"),
        [T("A hug and deep breaths", "Un abrazo y respirar hondo", "Um abraço e respirar fundo",
           "العناق والأنفاس العميقة"),
         T("More cold toast", "Más tostada fría", "Mais torrada fria", "مزيد من الخبز البارد"),
         T("Shouting very loud", "Gritar muy fuerte", "Gritar muito alto", "الصراخ بصوت عالٍ")]),
}

# The page, keyword and title pictures each story draws, and the one "<kw>_<page id>".
KEYWORD_PAGE = {
    "K_NAT_Extinction_Dinosaurs": ("dinosaur", "p3"),
    "PK_LIN_First_Day_School": ("sun", "p2"),
    "PK_MAT_Numbers_Cookies": ("cookie", "p3"),
    "PK_KIN_First_Olympics": ("medal", "p3"),
    "K_MUS_First_Instrument": ("flute", "p2"),
    "K_VIS_Trembling_Girl": ("scarf", "p2"),
    "K_INTER_My_Pink_Skateboard": ("skateboard", "p2"),
    "K_INTRA_A_Day_Of_Bad_Mood": ("hug", "p2"),
}
