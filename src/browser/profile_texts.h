/*
 * Holds caption strings that window profiles can share, as inline constexpr C strings. Because
 * they are inline, each string has a single definition however many files include this header.
 */
#pragma once

// Texts that several window profiles share.
namespace pelvano::browser::texts {

// These spell the same texts as parts::kShowTreeHint and its two neighbours, including the double
// space in the first one.
inline constexpr const char* kShowTreeHint = "Ana Menü Seçeneklerini  Gösterir";
inline constexpr const char* kShowListHint = "Alt Listelerin Dosyalarının Gösterir";
inline constexpr const char* kShowBothHint = "Alt ve Üst Menüyü Birlikte Görüntüle";

inline constexpr const char* kOtherSections = "Diğer Bölümler";
inline constexpr const char* kWorkingFiles = "Çalışma Dosyaları";
inline constexpr const char* kTaxLegislation = "Vergi Mevzuatı";
inline constexpr const char* kCompanyLaw = "Şirketler Hukuku";
inline constexpr const char* kAccountancy = "Mali Müşavir";
inline constexpr const char* kSocialSecurity = "Sosyal Güvenlik";
inline constexpr const char* kLauncher = "Ana Menü";

inline constexpr const char* kClearSearchHistory = "Arama Geçmişini Sil";

} // namespace pelvano::browser::texts
