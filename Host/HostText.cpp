/*
 * Gives the host's messages in the device's language from a table built into the program.
 * `deviceLanguage` reduces the device's language tag to a short code, with Chinese split by
 * script, and `hostText` looks for the row with exactly that code. The codes it returns and those
 * in the table must therefore be spelled alike.
 */
#include "Host/HostText.h"

#include "Engine/Platform/Device.h"

#include <algorithm>
#include <array>

namespace obrin::host {

namespace {

struct Translation {
    std::string_view language;
    /// In the order of HostText.
    std::array<std::string_view, 7> texts;
};

// English must stay first, as it is the fallback. A new HostText needs a text at the same position
// in each row; a row with too few still compiles and gives an empty message.
constexpr Translation translations[] = {
    {"en",
     {"Wait a moment to earn your reward.", "You have earned your reward!", "CLOSE", "Copied to the clipboard",
      "This download is not available.", "The download could not be saved.",
      "The download failed. Please check your connection."}},
    {"ja",
     {"少し待つと報酬がもらえます。", "報酬を獲得しました！", "閉じる", "クリップボードにコピーしました",
      "このデータは現在ダウンロードできません。", "ダウンロードしたデータを保存できませんでした。",
      "ダウンロードに失敗しました。通信環境をご確認ください。"}},
    {"zh-Hans",
     {"稍等片刻即可获得奖励。", "已获得奖励！", "关闭", "已复制到剪贴板", "目前无法下载此内容。",
      "无法保存下载的内容。", "下载失败，请检查网络连接。"}},
    {"zh-Hant",
     {"稍等片刻即可獲得獎勵。", "已獲得獎勵！", "關閉", "已複製到剪貼簿", "目前無法下載此內容。",
      "無法儲存下載的內容。", "下載失敗，請檢查網路連線。"}},
    {"ko",
     {"잠시 기다리면 보상을 받을 수 있습니다.", "보상을 획득했습니다!", "닫기", "클립보드에 복사했습니다",
      "지금은 다운로드할 수 없습니다.", "다운로드한 데이터를 저장하지 못했습니다.",
      "다운로드에 실패했습니다. 연결 상태를 확인해 주세요."}},
    {"id",
     {"Tunggu sebentar untuk mendapatkan hadiah.", "Kamu mendapatkan hadiah!", "TUTUP", "Disalin ke papan klip",
      "Unduhan ini tidak tersedia.", "Unduhan tidak dapat disimpan.", "Unduhan gagal. Periksa koneksimu."}},
    {"vi",
     {"Hãy chờ một chút để nhận thưởng.", "Bạn đã nhận được phần thưởng!", "ĐÓNG", "Đã sao chép vào bảng nhớ tạm",
      "Hiện không thể tải nội dung này.", "Không thể lưu dữ liệu đã tải.",
      "Tải xuống thất bại. Vui lòng kiểm tra kết nối."}},
};

} // namespace

std::string hostText(HostText text)
{
    const auto* found = std::ranges::find(translations, deviceLanguage(), &Translation::language);
    const Translation& translation = found == std::end(translations) ? translations[0] : *found;
    return std::string(translation.texts[static_cast<std::size_t>(text)]);
}

std::string deviceLanguage()
{
    const std::string& tag = Device::getInstance()->language;
    // "en_US.UTF-8" gives "en", and a tag without a separator is kept whole. An empty tag gives an
    // empty code, for which `hostText` falls back to English.
    std::string language = tag.substr(0, tag.find_first_of("-_."));
    // "ch" and "tw" are the game's own names for the two kinds of Chinese.
    if (language != "zh" && tag != "ch" && tag != "tw") {
        return language;
    }
    const auto mentions = [&](std::string_view part) { return tag.find(part) != std::string::npos; };
    // A script named in the tag outweighs the region: "zh-Hans-HK" is simplified, while "zh-HK"
    // and "tw" are traditional. With no hint, as in "zh" or "ch", it is simplified.
    const bool isTraditional =
        !mentions("Hans") && std::ranges::any_of(std::array{"Hant", "TW", "tw", "HK", "MO"}, mentions);
    return isTraditional ? "zh-Hant" : "zh-Hans";
}

} // namespace obrin::host
