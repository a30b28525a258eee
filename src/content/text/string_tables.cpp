/*
 * Holds the game's on-screen text in six languages and turns it into one lookup table per
 * language. The phrases are rows grouped by the screen they serve, and the English wording of a
 * row doubles as its key. The first call to StringTables runs MakeTables, which goes through all
 * the groups and files each translation under that key in the table of its language. Later calls
 * return the same tables, which are not changed again. Two orders must agree for this to work: the
 * columns of a Phrase and the languages listed in MakeTables.
 */
#include "content/text/string_tables.hpp"

#include <array>
#include <vector>

namespace Roviraz {
namespace {

/// English, Spanish, French, German, Portuguese and Russian.
using Phrase = std::array<std::string_view, 6>;

// To add a phrase, write all six columns in the order given for Phrase. A row with too many
// strings does not compile, but a row with too few does, and the missing ones become empty text:
// with five strings, the Russian table would get an empty entry. Rewording the English changes the
// key as well, so whatever looks the phrase up has to change with it. The strings are literals, so
// the views to them stay valid for the whole run.
constexpr Phrase MainMenuPhrases[]{
    {"Anything to declare?", "¿Algo que declarar?", "Rien à déclarer ?", "Etwas zu verzollen?", "Algo a declarar?", "Есть что декларировать?"},
    {"Host a game", "Crear partida", "Créer une partie", "Spiel erstellen", "Criar partida", "Создать игру"},
    {"Find a game", "Buscar partida", "Trouver une partie", "Spiel suchen", "Procurar partida", "Найти игру"},
    {"Join code", "Código de acceso", "Code d'accès", "Beitrittscode", "Código de acesso", "Код игры"},
    {"Join", "Unirse", "Rejoindre", "Beitreten", "Entrar", "Войти"},
    {"Quit", "Salir", "Quitter", "Beenden", "Sair", "Выйти"},
    {"More games", "Más juegos", "Plus de jeux", "Mehr Spiele", "Mais jogos", "Другие игры"},
    {"Community", "Comunidad", "Communauté", "Community", "Comunidade", "Сообщество"},
    {"Public", "Pública", "Publique", "Öffentlich", "Pública", "Открытая"},
    {"Friends only", "Solo amigos", "Entre amis", "Nur Freunde", "Só amigos", "Для друзей"},
    {"Private", "Privada", "Privée", "Privat", "Privada", "Закрытая"},
    {"Anyone can find your game in the list.", "Cualquiera puede encontrar tu partida en la lista.", "Tout le monde peut trouver ta partie dans la liste.", "Alle können dein Spiel in der Liste finden.", "Qualquer um pode achar sua partida na lista.", "Любой найдёт вашу игру в списке."},
    {"Not listed. Friends join with your code.", "No aparece en la lista. Tus amigos entran con tu código.", "Hors liste. Tes amis entrent avec ton code.", "Nicht gelistet. Freunde treten mit deinem Code bei.", "Fora da lista. Seus amigos entram com o seu código.", "Нет в списке. Друзья входят по вашему коду."},
    {"Not listed. Only those with your code can join.", "No aparece en la lista. Solo entra quien tenga tu código.", "Hors liste. On n'entre qu'avec ton code.", "Nicht gelistet. Beitritt nur mit deinem Code.", "Fora da lista. Só entra quem tiver o seu código.", "Нет в списке. Вход только по вашему коду."},
    {"No public games found yet.", "Aún no hay partidas públicas.", "Aucune partie publique pour l'instant.", "Noch keine öffentlichen Spiele gefunden.", "Nenhuma partida pública por enquanto.", "Открытых игр пока нет."},
    {"Refresh", "Actualizar", "Actualiser", "Aktualisieren", "Atualizar", "Обновить"},
    {"Thank you for flying Roviraz! Unattended luggage will be smuggled.", "¡Gracias por volar con Roviraz! El equipaje desatendido se pasará de contrabando.", "Merci de voyager avec Roviraz ! Tout bagage abandonné sera passé en fraude.", "Danke, dass du mit Roviraz fliegst! Unbeaufsichtigtes Gepäck wird geschmuggelt.", "Obrigado por voar com a Roviraz! Bagagem abandonada será contrabandeada.", "Спасибо, что летаете с Roviraz! Багаж без присмотра уйдёт контрабандой."},
};

// A key is the whole phrase, letter for letter, so "Ban" and "Bans" are two separate rows and no
// plural is worked out from a singular. Translations may repeat freely, as "Ping" does in five of
// the six columns; it is the English that must be unique. Punctuation belongs to each translation:
// for "Copied!" the Spanish opens with an inverted mark and the French puts a space before the
// closing one, so do not add or strip such marks in the code that shows the text.
constexpr Phrase PauseAndPlayersPhrases[]{
    {"Pause", "Pausa", "Pause", "Pause", "Pausa", "Пауза"},
    {"Resume", "Continuar", "Reprendre", "Fortsetzen", "Continuar", "Продолжить"},
    {"Copy join code", "Copiar código", "Copier le code", "Beitrittscode kopieren", "Copiar código", "Скопировать код"},
    {"Copied!", "¡Copiado!", "Copié !", "Kopiert!", "Copiado!", "Скопировано!"},
    {"Friends", "Amigos", "Amis", "Freunde", "Amigos", "Друзья"},
    {"End match", "Terminar partida", "Terminer la partie", "Runde beenden", "Encerrar partida", "Завершить матч"},
    {"Disconnect", "Desconectar", "Se déconnecter", "Verbindung trennen", "Desconectar", "Отключиться"},
    {"Players", "Jugadores", "Joueurs", "Spieler", "Jogadores", "Игроки"},
    {"Name", "Nombre", "Nom", "Name", "Nome", "Имя"},
    {"Arrests", "Arrestos", "Arrêtés", "Festnahmen", "Prisões", "Аресты"},
    {"Stars", "Estrellas", "Étoiles", "Sterne", "Estrelas", "Звёзды"},
    {"Wins", "Victorias", "Victoires", "Siege", "Vitórias", "Победы"},
    {"Money", "Dinero", "Argent", "Geld", "Dinheiro", "Деньги"},
    {"Ping", "Ping", "Ping", "Ping", "Ping", "Пинг"},
    {"Kick", "Echar", "Exclure", "Kicken", "Expulsar", "Выгнать"},
    {"Ban", "Vetar", "Bannir", "Bannen", "Banir", "Бан"},
    {"Bans", "Vetos", "Bannis", "Sperren", "Banimentos", "Баны"},
    {"The host can kick or ban anyone from the list of players.", "El anfitrión puede echar o vetar a cualquiera desde la lista de jugadores.", "L'hôte peut exclure ou bannir n'importe qui depuis la liste des joueurs.", "Der Host kann in der Spielerliste jeden kicken oder bannen.", "O anfitrião pode expulsar ou banir qualquer um na lista de jogadores.", "Хост может выгнать или забанить любого в списке игроков."},
    {"A banned player cannot come back until the host restarts the game.", "Un jugador vetado no puede volver hasta que el anfitrión reinicie el juego.", "Un joueur banni ne peut pas revenir tant que l'hôte n'a pas relancé le jeu.", "Wer gebannt ist, kann erst zurückkommen, wenn der Host das Spiel neu startet.", "Um jogador banido só pode voltar depois que o anfitrião reiniciar o jogo.", "Забаненный игрок не сможет вернуться, пока хост не перезапустит игру."},
};

// Rows that look interchangeable are kept apart because the languages part them. "On" and "Active"
// are the same in Russian, but Spanish has "Sí" for the one and "Activa" for the other, and "Off"
// and "Disabled" differ in the same way. Merging such a pair would put the wrong word on some
// screen. Capitals and brackets count too: the V-Sync row is found by its full label, including
// the remark in brackets.
constexpr Phrase SettingsScreenPhrases[]{
    {"Settings", "Ajustes", "Paramètres", "Einstellungen", "Configurações", "Настройки"},
    {"General", "General", "Général", "Allgemein", "Geral", "Общие"},
    {"Voice Chat", "Chat de voz", "Chat vocal", "Sprachchat", "Chat de voz", "Голосовой чат"},
    {"Master Volume", "Volumen general", "Volume général", "Gesamtlautstärke", "Volume geral", "Общая громкость"},
    {"Music Volume", "Volumen de la música", "Volume de la musique", "Musiklautstärke", "Volume da música", "Громкость музыки"},
    {"Explosions Volume", "Volumen de las explosiones", "Volume des explosions", "Explosionslautstärke", "Volume das explosões", "Громкость взрывов"},
    {"Mouse Sensitivity", "Sensibilidad del ratón", "Sensibilité de la souris", "Mausempfindlichkeit", "Sensibilidade do mouse", "Чувствительность мыши"},
    {"Max FPS", "FPS máximos", "IPS maximum", "Maximale FPS", "FPS máximo", "Предел FPS"},
    {"V-Sync (Aids Screen Tearing)", "V-Sync (evita cortes de imagen)", "V-Sync (évite les déchirures)", "V-Sync (verhindert Bildrisse)", "V-Sync (evita cortes na imagem)", "V-Sync (без разрывов кадра)"},
    {"Language", "Idioma", "Langue", "Sprache", "Idioma", "Язык"},
    {"Developer Spectating", "Desarrolladores espectadores", "Développeurs spectateurs", "Entwickler als Zuschauer", "Desenvolvedores espectadores", "Наблюдение разработчиков"},
    {"Voice Chat Volume", "Volumen del chat de voz", "Volume du chat vocal", "Sprachchat-Lautstärke", "Volume do chat de voz", "Громкость голосового чата"},
    {"Microphone Volume", "Volumen del micrófono", "Volume du micro", "Mikrofonlautstärke", "Volume do microfone", "Громкость микрофона"},
    {"Voice Chat Mode", "Modo del chat de voz", "Mode du chat vocal", "Sprachchat-Modus", "Modo do chat de voz", "Режим голосового чата"},
    {"Push-To-Talk", "Pulsar para hablar", "Appuyer pour parler", "Push-to-Talk", "Apertar para falar", "По нажатию"},
    {"Voice Activation", "Activación por voz", "Détection de la voix", "Sprachaktivierung", "Ativação por voz", "По голосу"},
    {"Input Sensitivity", "Sensibilidad de entrada", "Sensibilité d'entrée", "Eingangsempfindlichkeit", "Sensibilidade de entrada", "Порог срабатывания"},
    {"Noise Suppression", "Supresión de ruido", "Réduction du bruit", "Rauschunterdrückung", "Supressão de ruído", "Шумоподавление"},
    {"Echo Test", "Prueba de eco", "Test d'écho", "Echotest", "Teste de eco", "Проверка эха"},
    {"Voice Command Language", "Idioma de las órdenes de voz", "Langue des commandes vocales", "Sprache der Sprachbefehle", "Idioma dos comandos de voz", "Язык голосовых команд"},
    {"On", "Sí", "Oui", "An", "Sim", "Вкл."},
    {"Off", "No", "Non", "Aus", "Não", "Выкл."},
    {"Active", "Activa", "Active", "Aktiv", "Ativa", "Вкл."},
    {"Auto", "Automático", "Automatique", "Automatisch", "Automático", "Авто"},
    {"Disabled", "Desactivado", "Désactivé", "Deaktiviert", "Desativado", "Отключено"},
};

// The names of keys are translated where keyboards are labelled differently: "Shift" is "Umschalt"
// in German and "Maj" in French. "Tab" reads the same in all six and still has its row, so that
// the key is present in every table. Since a phrase is found by its English alone, one word can
// carry one meaning: "Enter" here is the key on the keyboard, and a label for going in somewhere
// would need a different English wording.
constexpr Phrase HudPhrases[]{
    {"Contraband smuggled", "Contrabando pasado", "Contrebande passée", "Geschmuggelte Ware", "Contrabando passado", "Провезено контрабанды"},
    {"Start the match", "Empezar la partida", "Lancer la partie", "Runde starten", "Começar a partida", "Начать матч"},
    {"Struggle", "Forcejear", "Se débattre", "Zappeln", "Debater-se", "Вырываться"},
    {"Hold to give up", "Mantén para rendirte", "Maintenir pour abandonner", "Halten zum Aufgeben", "Segure para desistir", "Удерживайте, чтобы сдаться"},
    {"Mash to break free!", "¡Pulsa sin parar para soltarte!", "Martèle pour te libérer !", "Hämmern zum Losreißen!", "Aperte sem parar para se soltar!", "Жмите часто, чтобы вырваться!"},
    {"Climb out", "Salir", "Sortir", "Herausklettern", "Sair", "Вылезти"},
    {"You cannot enter this area!", "¡No puedes entrar en esta zona!", "Tu ne peux pas entrer ici !", "Hier hast du keinen Zutritt!", "Você não pode entrar nesta área!", "Вам сюда нельзя!"},
    {"Yell to go BOOM!", "¡Grita para hacer BUM!", "Crie pour faire BOUM !", "Schrei, und es macht BUMM!", "Grite para fazer BUM!", "Крикните, и будет БУМ!"},
    {"Your cover is blown!", "¡Te han descubierto!", "Ta couverture est grillée !", "Du bist aufgeflogen!", "Seu disfarce já era!", "Вас раскрыли!"},
    {"Jump or crash to go BOOM!", "¡Salta o choca para hacer BUM!", "Saute ou percute pour faire BOUM !", "Spring oder crashe, und es macht BUMM!", "Pule ou bata para fazer BUM!", "Прыгните или врежьтесь, и будет БУМ!"},
    {"Manual", "Manual", "Manuel", "Anleitung", "Manual", "Справка"},
    {"Space", "Espacio", "Espace", "Leertaste", "Espaço", "Пробел"},
    {"Enter", "Intro", "Entrée", "Enter", "Enter", "Enter"},
    {"Shift", "Mayús", "Maj", "Umschalt", "Shift", "Shift"},
    {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"},
    {"Esc", "Esc", "Échap", "Esc", "Esc", "Esc"},
};

// These sentences state rules of play in words, so they do not follow the code by themselves. The
// arrest row names the E key in all six columns, and the row on innocent travellers says that the
// third lost life means jail. If such a rule or key changes, each column has to be edited, and the
// altered English then becomes a new key. The short rows toward the end name single actions for a
// list of controls.
constexpr Phrase ManualPhrases[]{
    {"How to play", "Cómo jugar", "Comment jouer", "So wird gespielt", "Como jogar", "Как играть"},
    {"Smugglers", "Contrabandistas", "Contrebandiers", "Schmuggler", "Contrabandistas", "Контрабандисты"},
    {"Officers", "Agentes", "Agents", "Beamte", "Agentes", "Офицеры"},
    {"You look like any traveller. Running, jumping or showing contraband gives you away.", "Pareces un viajero más. Correr, saltar o mostrar contrabando te delata.", "Tu ressembles à tous les voyageurs. Courir, sauter ou montrer ta marchandise te trahit.", "Du siehst aus wie alle Reisenden. Rennen, Springen oder offene Schmuggelware verrät dich.", "Você parece um viajante qualquer. Correr, pular ou mostrar contrabando entrega você.", "Вы выглядите как любой пассажир. Бег, прыжки и контрабанда в руках вас выдают."},
    {"Take contraband from the stash. Hide it in a bag, or in yourself.", "Coge contrabando del escondite. Ocúltalo en una maleta, o en ti.", "Prends de la contrebande dans la planque. Cache-la dans un sac, ou en toi.", "Hol Schmuggelware aus dem Versteck. Verstau sie in einer Tasche oder in dir selbst.", "Pegue contrabando no esconderijo. Esconda numa mala, ou em você.", "Возьмите контрабанду из тайника. Спрячьте её в сумке или в себе."},
    {"Get past security, and walk through the gate while boarding is open.", "Pasa el control y cruza la puerta mientras dure el embarque.", "Passe le contrôle et franchis la porte pendant l'embarquement.", "Komm durch die Kontrolle und geh während des Boardings durchs Gate.", "Passe pela segurança e cruze o portão durante o embarque.", "Пройдите досмотр и войдите в выход, пока идёт посадка."},
    {"Every item is worth stars. Fill the meter before time runs out to win.", "Cada objeto vale estrellas. Llena el medidor a tiempo para ganar.", "Chaque objet vaut des étoiles. Remplis la jauge à temps pour gagner.", "Jeder Gegenstand bringt Sterne. Füll die Anzeige rechtzeitig, um zu gewinnen.", "Cada item vale estrelas. Encha o medidor a tempo para vencer.", "Каждый предмет стоит звёзд. Заполните шкалу вовремя, чтобы победить."},
    {"Find contraband with the wand, the scanner gates and the cameras.", "Busca contrabando con el detector, los arcos y las cámaras.", "Repère la contrebande avec le détecteur, les portiques et les caméras.", "Finde Schmuggelware mit Handscanner, Schleusen und Kameras.", "Ache contrabando com o detector, os pórticos e as câmeras.", "Ищите контрабанду ручным сканером, рамками и камерами."},
    {"Tase or tackle a suspect, then hold E on them to make the arrest.", "Derriba a un sospechoso con el táser o un placaje y mantén E para arrestarlo.", "Tase ou plaque un suspect, puis maintiens E pour l'arrêter.", "Taser oder tackle Verdächtige und halte dann E, um sie festzunehmen.", "Derrube um suspeito com o taser ou no braço e segure E para prendê-lo.", "Свалите подозреваемого шокером или броском и удерживайте E для ареста."},
    {"Hurting an innocent traveller costs a life. Lose three and you go to jail.", "Herir a un viajero inocente cuesta una vida. Si pierdes tres, vas a la cárcel.", "Blesser un voyageur innocent coûte une vie. À la troisième, c'est la prison.", "Unschuldige zu verletzen kostet ein Leben. Beim dritten geht es ins Gefängnis.", "Ferir um viajante inocente custa uma vida. Perca três e você vai preso.", "За невиновного пассажира снимается жизнь. Потеряете три — попадёте в тюрьму."},
    {"Keep the meter from filling until the clock runs out to win.", "Evita que el medidor se llene hasta que acabe el tiempo para ganar.", "Empêche la jauge de se remplir jusqu'à la fin du temps pour gagner.", "Lass die Anzeige nicht voll werden, bis die Zeit abläuft, um zu gewinnen.", "Impeça o medidor de encher até o tempo acabar para vencer.", "Не дайте шкале заполниться до конца времени, чтобы победить."},
    {"Move", "Moverse", "Bouger", "Laufen", "Andar", "Ходьба"},
    {"Sprint", "Correr", "Courir", "Sprinten", "Correr", "Бег"},
    {"Jump", "Saltar", "Sauter", "Springen", "Pular", "Прыжок"},
    {"Tackle", "Placar", "Plaquer", "Tackeln", "Derrubar", "Бросок"},
    {"Pick up, throw", "Coger, lanzar", "Ramasser, lancer", "Aufheben, werfen", "Pegar, jogar", "Взять, бросить"},
    {"Use, attack", "Usar, atacar", "Utiliser, attaquer", "Benutzen, angreifen", "Usar, atacar", "Применить, атаковать"},
    {"Block, let go", "Bloquear, soltar", "Parer, lâcher", "Blocken, loslassen", "Bloquear, soltar", "Блок, отпустить"},
    {"Swap hip item", "Cambiar con el cinturón", "Échanger avec la ceinture", "Mit Gürtel tauschen", "Trocar com o cinto", "Предмет с пояса"},
    {"Hide item in body", "Ocultar en el cuerpo", "Cacher en soi", "Im Körper verstecken", "Esconder no corpo", "Спрятать в себе"},
    {"Climb into bag", "Meterse en la bolsa", "Entrer dans le sac", "In Tasche klettern", "Entrar na mala", "Залезть в сумку"},
    {"Give up", "Rendirse", "Abandonner", "Aufgeben", "Desistir", "Сдаться"},
    {"Emote", "Gesto", "Émote", "Geste", "Gesto", "Эмоция"},
    {"View, look behind", "Vista, mirar atrás", "Vue, regard arrière", "Ansicht, Rückblick", "Visão, olhar para trás", "Вид, оглянуться"},
    {"Close manual", "Cerrar el manual", "Fermer le manuel", "Anleitung schließen", "Fechar o manual", "Закрыть справку"},
};

// Turns the rows, which hold one phrase in all languages, into tables that hold all phrases in one
// language. Take the row for "Join": the first table files "Join" under "Join", the fourth files
// "Beitreten" under "Join", and the sixth files the Russian word under that same key. English gets
// a table like the rest, so a lookup needs no special case for it.
std::vector<StringTable> MakeTables() {
    // The position of a language here is its column in every Phrase: German is fourth in both.
    // Moving one without the other would show players the wrong language without any error. The
    // third string follows the way each language groups thousands, as in 1,000 for English, 1.000
    // for German and 1 000 for French.
    std::vector<StringTable> tables{{"en", "English", ","}, {"es", "Spanish", "."},    {"fr", "French", " "},
                                    {"de", "German", "."},  {"pt", "Portuguese", "."}, {"ru", "Russian", " "}};
    // The groups have different lengths, so spans let one array hold them all without copying a
    // phrase. A new group must be added to this list: left out, it would still compile, but its
    // phrases would be in none of the tables.
    const std::span<const Phrase> groups[]{MainMenuPhrases, PauseAndPlayersPhrases, SettingsScreenPhrases, HudPhrases, ManualPhrases};
    // The key comes from the first column whatever the language, which is what makes the tables
    // interchangeable. The inner loop runs over the tables and uses the same index for the column,
    // so there must never be more tables than a Phrase has columns, or it would read past the end
    // of the row. In a map, emplace keeps an entry that already exists, so if an English wording
    // appeared twice, the earlier group's translations would stay and the later ones would be
    // dropped silently.
    for (const auto& group : groups)
        for (const Phrase& phrase : group)
            for (size_t language = 0; language < tables.size(); ++language)
                tables[language].entries.emplace(phrase.front(), phrase[language]);
    // The vector is handed over whole, so the filled tables are not copied on the way out.
    return tables;
}

} // namespace

// Gives a view of the six tables in the order MakeTables lists them, English first. The caller
// does not own them and cannot alter them through the view.
std::span<const StringTable> StringTables() {
    // Built on the first call and kept until the program ends. The language guarantees that this
    // happens once, even if two threads make the first call together; the second waits until the
    // tables are complete.
    static const std::vector<StringTable> tables = MakeTables();
    // The view points into the vector's own storage. Because the vector is const and never grows,
    // callers may keep the view, or references into it, between calls.
    return tables;
}

} // namespace Roviraz
