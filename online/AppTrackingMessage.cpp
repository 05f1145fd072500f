/*
 * Picks the text of the tracking-consent prompt by language code from a constant table, with an
 * English sentence for codes the table lacks.
 */
#include "online/AppTrackingMessage.h"

#include <map>

namespace Tavlek::AppTrackingService {

std::string AppTrackingMessage::GetDialogMessage(const std::string& language) {
    // Built on the first call and kept until the program ends. EN has no row because its text is
    // the fallback below.
    static const std::map<std::string, std::string> messages = {
        {CN, "你可以選擇獲得更好的廣告並支持遊戲與製作團隊，請按下「允許」；感謝支持。"},
        {ZH, "你可以选择获得更好的广告并支持游戏与制作团队，请按下「允许」；感谢支持。"},
        {FR, "Pour jouer à ce jeu, vous devez accepter nos Conditions d’utilisation. Pour consulter ces condition et "
             "notre Politique de cos données, touchez le bouton 《Conditions》 ci-dessous."},
        {DE, "Um dieses Spiel zu spielen, musst du unsere Nutzungsbedingungen akzeptieren. Tippe unten \"Nutzung\" an, "
             "um dir die Nutzungsbedingungen und Datenschutzichtlinien mit infos zur Verabeitung deiner Daten "
             "durchzulesen"},
        {JP, "より高い報酬と個人化の広告体験をオプトインと、このゲームとそれを作成したチームをサポートするには、下の[許可]をタップ"
             "してください。 大変感謝しております。"},
        {KR, "더 좋은 보상과 맞춤형 광고를 위해 \"허용\"을 눌러주세요! 이 게임을 개발한 팀에게 도움을 많이 줍니다. 진심으로 "
             "감사합니다!"},
        {ES, "Presionando \"Permitir\", se usa la información del dispositivo para obtener contenido publicitario más "
             "relevante"},
    };
    // Codes must match exactly: "KR" gives the Korean text, while "kr" gives English. So does
    // "zhTW", a key of the tables in AppTrackingPanelView, which name the two Chinese scripts
    // differently from this class.
    const auto found = messages.find(language);
    return found != messages.end() ? found->second
                                   : "To Opt in for personalized ads and to support this game and the team that made "
                                     "it, please tap on \"Allow\" below; we greatly appreciate it.";
}

}  // namespace Tavlek::AppTrackingService
