"""The birthday party game's companion lines in the four text tables (textActivities of
resources/I18N/nuvix_<lang>.json): its 24 instructions (the line about the child left without
candies in a "her" and a "him" form) and the lines said when an answer button is pressed.
tools/party-sounds.sh speaks them."""
import json
import os

import style

# key: (en, es, pt, ar)
LINES = {
    "companion_the_party_welcome_message": (
        "Welcome to the party! Come and say hello.", "¡Bienvenido a la fiesta! Ven a saludar.",
        "Bem-vindo à festa! Venha dizer olá.", "مرحبا بك في الحفلة! تعال وقل مرحبا."),
    "companion_the_party_help_me_understand_my_emotions": (
        "I feel ashamed. Help me understand my emotions.", "Me da vergüenza. Ayúdame a entender mis emociones.",
        "Tenho vergonha. Ajude-me a entender minhas emoções.", "أشعر بالخجل. ساعدني على فهم مشاعري."),
    "companion_the_party_have_you_felt_shame": (
        "Have you ever felt ashamed?", "¿Alguna vez has sentido vergüenza?",
        "Você já sentiu vergonha?", "هل شعرت بالخجل من قبل؟"),
    "companion_the_party_what_you_dit_to_overcome": (
        "What can I do so I am not ashamed?", "¿Qué puedo hacer para no tener vergüenza?",
        "O que posso fazer para não ter vergonha?", "ماذا أفعل حتى لا أخجل؟"),
    "companion_the_party_what_to_do_when_meet_new_friends": (
        "What should I do when I meet new friends?", "¿Qué hago cuando conozco nuevos amigos?",
        "O que faço quando conheço novos amigos?", "ماذا أفعل عندما ألتقي بأصدقاء جدد؟"),
    "companion_the_party_im_upset_dont_know_what_to_do": (
        "They do not pass me the ball. I am upset!", "No me pasan la pelota. ¡Estoy enojado!",
        "Não me passam a bola. Estou chateado!", "لا يمررون لي الكرة. أنا منزعج!"),
    "companion_the_party_what_to_do_stop_being_upset": (
        "What can I do to stop being upset?", "¿Qué puedo hacer para no estar enojado?",
        "O que posso fazer para não ficar chateado?", "ماذا أفعل حتى لا أبقى منزعجا؟"),
    "companion_the_party_what_must_to_do": (
        "What should we do?", "¿Qué debemos hacer?", "O que devemos fazer?", "ماذا يجب أن نفعل؟"),
    "companion_the_party_carrot_cake": (
        "Look, a carrot cake!", "¡Mira, un pastel de zanahoria!", "Olha, um bolo de cenoura!", "انظر، كعكة الجزر!"),
    "companion_the_party_carrot_cake_never_tasted": (
        "I have never tasted it. What should I do?", "Nunca lo he probado. ¿Qué hago?",
        "Nunca provei. O que faço?", "لم أتذوقها من قبل. ماذا أفعل؟"),
    "companion_the_party_walk_and_enjoy": (
        "Tap the floor to walk with me and enjoy the party!", "¡Toca el suelo para pasear conmigo por la fiesta!",
        "Toque no chão para passear comigo pela festa!", "المس الأرض لنتجول معا في الحفلة!"),
    "companion_the_party_waiting_play_football": (
        "They are waiting for me to play football. Follow the arrow!",
        "Me esperan para jugar al fútbol. ¡Sigue la flecha!",
        "Estão me esperando para jogar futebol. Siga a seta!", "ينتظرونني لألعب كرة القدم. اتبع السهم!"),
    "companion_the_party_help_pinnata_to_get_candies": (
        "Let's break the piñata! Follow the arrow!", "¡Vamos a romper la piñata! ¡Sigue la flecha!",
        "Vamos quebrar a pinhata! Siga a seta!", "لنكسر البينياتا! اتبع السهم!"),
    "companion_the_party_touch_pinnata_to_get_candies": (
        "Tap the piñata many times to get the candies!", "¡Toca la piñata muchas veces para sacar los dulces!",
        "Toque a pinhata muitas vezes para pegar os doces!", "المس البينياتا مرات كثيرة لتحصل على الحلوى!"),
    "companion_the_party_sing_happy_birthday": (
        "It is time to sing happy birthday! Follow the arrow!", "¡Es hora de cantar el cumpleaños! ¡Sigue la flecha!",
        "É hora de cantar parabéns! Siga a seta!", "حان وقت غناء عيد ميلاد سعيد! اتبع السهم!"),
    "companion_the_party_happy_birthday": (
        "Happy birthday! Smile for the photo!", "¡Feliz cumpleaños! ¡Sonríe para la foto!",
        "Feliz aniversário! Sorria para a foto!", "عيد ميلاد سعيد! ابتسم للصورة!"),
    "companion_the_party_ohh_child_no_candies_her": (
        "Oh no, she has no candies!", "¡Oh no, ella no tiene dulces!", "Ah não, ela não tem doces!",
        "أوه لا، ليس لديها حلوى!"),
    "companion_the_party_ohh_child_no_candies_him": (
        "Oh no, he has no candies!", "¡Oh no, él no tiene dulces!", "Ah não, ele não tem doces!",
        "أوه لا، ليس لديه حلوى!"),
    "companion_the_party_thanks_im_not_ashamed_now": (
        "Thank you! I am not ashamed now.", "¡Gracias! Ya no tengo vergüenza.", "Obrigado! Não tenho mais vergonha.",
        "شكرا! لم أعد أخجل الآن."),
    "companion_the_party_thanks_now_i_have_new_friends": (
        "Thank you! Now I have new friends.", "¡Gracias! Ahora tengo nuevos amigos.",
        "Obrigado! Agora tenho novos amigos.", "شكرا! الآن لدي أصدقاء جدد."),
    "companion_the_party_thanks_be_patient_and_share_w_friends": (
        "Thank you! I will be patient and play with my friends.",
        "¡Gracias! Seré paciente y jugaré con mis amigos.",
        "Obrigado! Vou ter paciência e brincar com meus amigos.", "شكرا! سأصبر وألعب مع أصدقائي."),
    "companion_the_party_share_w_others_is_better": (
        "Sharing with others is better!", "¡Compartir con los demás es mejor!", "Compartilhar com os outros é melhor!",
        "المشاركة مع الآخرين أفضل!"),
    "companion_dare_to_taste_new_flavors": (
        "I will dare to taste new flavours!", "¡Me atreveré a probar sabores nuevos!",
        "Vou me atrever a provar sabores novos!", "سأجرؤ على تذوق نكهات جديدة!"),
    "companion_the_party_thanks_eat_everything": (
        "Thank you! Now I eat everything.", "¡Gracias! Ahora como de todo.", "Obrigado! Agora como de tudo.",
        "شكرا! الآن آكل كل شيء."),
    "companion_the_party_think_and_try_again": (
        "Hmm, think again and try once more.", "Mmm, piénsalo y vuelve a intentarlo.",
        "Hum, pense e tente de novo.", "همم، فكر وحاول مرة أخرى."),
    # Said when an answer button is pressed.
    "companion_the_party_ask_my_parents_for_help": (
        "Ask my parents for help.", "Pedir ayuda a mis papás.", "Pedir ajuda aos meus pais.", "أطلب المساعدة من والدي."),
    "companion_the_party_play_with_other_children": (
        "Play with the other children.", "Jugar con los otros niños.", "Brincar com as outras crianças.",
        "ألعب مع الأطفال الآخرين."),
    "companion_the_party_dont_play_and_lose_fun": (
        "Not play and miss the fun.", "No jugar y perderme la diversión.", "Não brincar e perder a diversão.",
        "لا ألعب وتفوتني المتعة."),
    "companion_the_party_say_hi_and_introduce_myself": (
        "Say hi and tell them my name.", "Saludar y decir mi nombre.", "Dizer oi e falar meu nome.",
        "ألقي التحية وأقول اسمي."),
    "companion_the_party_dont_say_hi": (
        "Not say hi.", "No saludar.", "Não dizer oi.", "لا ألقي التحية."),
    "companion_the_party_smile_and_play": (
        "Smile and play together.", "Sonreír y jugar juntos.", "Sorrir e brincar juntos.", "أبتسم ونلعب معا."),
    "companion_the_party_wait_turn": (
        "Wait for my turn.", "Esperar mi turno.", "Esperar a minha vez.", "أنتظر دوري."),
    "companion_the_party_leave_and_dont_play": (
        "Leave and not play.", "Irme y no jugar.", "Ir embora e não brincar.", "أذهب ولا ألعب."),
    "companion_the_party_enjoy_the_moment": (
        "Enjoy the game.", "Disfrutar el juego.", "Curtir o jogo.", "أستمتع باللعب."),
    "companion_the_party_ignore_child": (
        "Do nothing.", "No hacer nada.", "Não fazer nada.", "لا أفعل شيئا."),
    "companion_the_party_share_candies_with_her": (
        "Share my candies with her.", "Compartir mis dulces con ella.", "Dividir meus doces com ela.",
        "أشارك حلواي معها."),
    "companion_the_party_share_candies_with_him": (
        "Share my candies with him.", "Compartir mis dulces con él.", "Dividir meus doces com ele.",
        "أشارك حلواي معه."),
    "companion_the_party_dont_know_what_to_do": (
        "I don't know.", "No lo sé.", "Não sei.", "لا أعرف."),
    "companion_the_party_try_new_flavors": (
        "Try the new flavour.", "Probar el sabor nuevo.", "Provar o sabor novo.", "أجرب النكهة الجديدة."),
    "companion_the_party_dont_taste_cake": (
        "Not taste it.", "No probarlo.", "Não provar.", "لا أتذوقها."),
    "companion_the_party_dont_eat_cake": (
        "Not eat anything.", "No comer nada.", "Não comer nada.", "لا آكل شيئا."),
}

LANGS = ("en", "es", "pt", "ar")


def main():
    for i, lang in enumerate(LANGS):
        path = os.path.join(style.RESOURCES, "I18N", "nuvix_%s.json" % lang)
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        section = table["textActivities"][0]
        for key, texts in LINES.items():
            section[key] = texts[i]
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(table, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
