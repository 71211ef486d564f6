/*
 * Defines the navigation trees of the company-law, social-security and accountancy windows as flat
 * lists of entries, each giving a depth first, then a text and a key, and returns each list as a
 * span over its static array. Depth comes only from these level numbers, so an inserted node must
 * keep its level consistent with its neighbours. Each tree ends with a main-menu block under a
 * node keyed -1, then YARDIM, HAKKINDA and Popüler with key 700.
 */
#include "catalogue_tables.h"

namespace pelvano::content::detail {
namespace {

// Top to bottom; a node is a group when the next node is one level deeper.
// clang-format off
constexpr TreeNodeSpec kCompanyLawTree[] = {
    {0, "Anonim Şirketler", 1},
    {0, "Limited Şirketler", 2},
    {0, "Türk Ticaret Kanunu", 3},
    {0, "TTK Danıştay Kararları", 4},
    {0, "Kooperatifler", 5},
    {0, "Kooperatif Kanunu", 6},
    {0, "Kollektif Şirket", 7},
    {0, "Komandit Şirket", 8},
    {0, "Adi Ortaklık", 9},
    {0, "Şahıs İşletmeleri", 10},
    {0, "Dernekler", 11},
    {0, "Serbest Bölgeler", 12},
    {0, "Ana Menü Seçenekleri", -1},
    {1, "Vergi Mevzuatı", 21},
    {1, "Mali Müşavir Mevzuatı ve Güncel Bilgiler", 22},
    {1, "Sosyal Güvenlik Mevzuatı", 23},
    {1, "Çalışma Dosyalarım", 24},
    {1, "Ana Menüye Dön", 27},
    {1, "ÇIK", 26},
    {0, "YARDIM", 31},
    {0, "HAKKINDA", 32},
    {0, "Popüler", 700},
};

// Leaf keys match the social-security rows' nodeKeys, for example "SSK Kanunu (506)" with 1. Group
// nodes carry 80, 0 or -1, and three groups share 0, so keys are not unique in this tree.
constexpr TreeNodeSpec kSocialSecurityTree[] = {
    {0, "SS ve Genel Sağlık Sigortası Kanunu", 80},
    {1, "Kanun Maddeleri (5510)", 81},
    {1, "SG Kurumu Kanun Maddeleri (5502)", 82},
    {1, "Tebliğler", 83},
    {1, "Genelgeler", 84},
    {0, "Sosyal Sigorlar Kurumu İşlemleri", 0},
    {1, "SSK Kanunu (506)", 1},
    {1, "SSK Genelgeleri", 2},
    {1, "SSK Genel Bilgiler", 3},
    {1, "SSK Sosyal Güvenlik Anlaşmaları", 4},
    {1, "SKK İle İlgili Evraklar", 5},
    {1, "SSK Danıştay Kararları", 6},
    {0, "Bağ-Kur İşlemleri", 0},
    {1, "Bağ-Kur Kanunu (1479)", 11},
    {1, "Bağ-Kur Genel Bilgiler", 12},
    {0, "İş Kanunu", 0},
    {1, "İş Kanunu Maddeler (1475)", 21},
    {1, "İş Kanunu Maddeler (4857)", 22},
    {1, "İş Kanunu Danıştay Kararları", 23},
    {0, "İşsizlik Kanunu (4447)", 30},
    {0, "İnsan Kaynakları Evrakları", 40},
    {0, "Ana Menü Seçenekleri", -1},
    {1, "Vergi Mevzuatı", 51},
    {1, "Mali Müşavir Mevzuatı ve Güncel Bilgiler", 52},
    {1, "Şirketler Hukuku", 53},
    {1, "Çalışma Dosyalarım", 54},
    {1, "Ana Menüye Dön", 56},
    {1, "ÇIK", 57},
    {0, "YARDIM", 60},
    {0, "HAKKINDA", 70},
    {0, "Popüler", 700},
};

// This is the only tree here that goes three levels deep. "Mecburi Meslek Kararları" sits at level
// 1, is keyed -1 like the main-menu node, and holds four level-2 entries keyed 6 to 9, after which
// "Disiplin Yönetmeliği" returns to level 1.
constexpr TreeNodeSpec kAccountancyTree[] = {
    {0, "Mali Müşavir Mevzuatı", 0},
    {1, "3568 Sayılı Kanun Maddeleri", 1},
    {1, "3568 Sayılı Kanun Tebliğleri", 2},
    {1, "Mecburi Meslek Kararları", -1},
    {2, "Ortaklık Bürosu", 6},
    {2, "İmzalanacak Vergi Beyannameleri", 7},
    {2, "Meslek Ahlaki Kuralları", 8},
    {2, "Meslek Kararı 1 ve 3", 9},
    {1, "Disiplin Yönetmeliği", 3},
    {1, "Beyannameleri İmza Tebliğ", 4},
    {1, "SMMM Danıştay Kararları", 5},
    {0, "Muhasebe Sistemi", 0},
    {1, "Kavram ve Politikaları", 11},
    {1, "Mali Tablolar", 12},
    {1, "Tekdüzen Hesap Planı", 13},
    {1, "Muhasebe Sistemi Tebliğleri", 14},
    {0, "Devlet Kurumları", 0},
    {1, "Teşvik Uygulama Tebliğ", 21},
    {1, "Kapasite Raporu", 22},
    {0, "Güncel Bilgiler", 30},
    {0, "Ana Menü Seçenekleri", -1},
    {1, "Vergi Mevzuatı", 51},
    {1, "Sosyal Güvenlik ve İş Yasaları", 52},
    {1, "Şirketler Hukuku", 53},
    {1, "Çalışma Dosyalarım", 54},
    {1, "Ana Menüye Dön", 56},
    {1, "ÇIK", 57},
    {0, "YARDIM", 60},
    {0, "HAKKINDA", 70},
    {0, "Popüler", 700},
};
// clang-format on

} // namespace

// Each span is sized by its array, so adding a node changes the span's length with no other edit
// here.
std::span<const TreeNodeSpec> companyLawTree() {
    return kCompanyLawTree;
}
std::span<const TreeNodeSpec> socialSecurityTree() {
    return kSocialSecurityTree;
}
std::span<const TreeNodeSpec> accountancyTree() {
    return kAccountancyTree;
}

} // namespace pelvano::content::detail
