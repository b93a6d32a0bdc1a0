/*
 * Keeps a ranking of the player and generated rivals twice: as the sorted vector m_rows, which the
 * code reads, and as the Value table behind m_table, which can be stored. _createTable or _load
 * must fill both first. From then on a score or name change goes to the row and to the table entry
 * with the same id, and score changes end in o_sort, since a row's index is its rank. _refreshData
 * makes the rivals grow with the player's progress, and _isSound is a separate check of a stored
 * table before _load.
 */
#include "leaderBoard/LeaderBoardModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "foundation/RandomRange.h"
#include "leaderBoard/LeaderBoardFunctions.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::leaderBoard {

using platform::Value;

namespace {

// Made up for this game: 676 names in the style of players' nicknames.
constexpr const char* kNamePool =
    "skasqueom,jy'geondzaez,Shushglyx308,Niash,kaenoum,Jeiz,skairk'founzheox,geikrend,Vlozloul,Dreo-c"
    "ouszhouv,huth'seis,Skaesgrond69,Theindfia,rav-no,Kraek Glairk,thyrreirk,jiz,zheom'cyshzhaesh,yae"
    "n-zheiz,Tian-stym,kreork,Sheind Bouv,Ben'joulquynd,Vin Beil,ca'stixzhaiv,glel'pesgaind,que,tiav,"
    "Stu,ba-gam,los,GLAES,skus-jyl,maexglyk,lum,cairk-doz,Kondyeor,Thaez-zialtiam,keorskark,Caes'zegl"
    "an,grev-skaik,dirthend,Tham Jaes,QUE,Yar331,Zhia-brerk,Skamnyz,Gri,kouk'vlainkrairk,Gial'kan,sti"
    "a-kath,faim'gishdain,zhoun-glal,gailkym,seo-teik,Leimkiax,tais-saelkiash,grul-naizbae,gloz-vlofu"
    "v,Dail'graeshstou,viaten,Veilstour,Shand207,Curkneind622,yix'shulquair,Grush-quouk,ceork-haix,Pe"
    "ix-noxvleiz,Krai Droux,Yux,hyrk'paem,Dry Jesh,lork-shour,Skaen Jei,Faish Pun,Dir-mathzhend,tam,C"
    "IRK,vlork-dro,keor,driak-dosh,Drirk'thorkmix,Vleil-piasreon,Dryk Sheoz,zhynd,VEOXGUL,Gleir-krian"
    "ouk,bror,hundjeik,Thaen'yeondshou,skirk-teiskyk,steos,jek-guvyond,commem,quur,Lim688,leish-miand"
    ",peom,Braiz689,Drend'bosh,Quynd990,jial,yeish'koumkeos,quair,quox-shush,grirkgei,Lazkosh,Briak,z"
    "il-jiav,neondvail,BEISH,quuzpov,ven-caem,Vlaez-stiv,Bisgeiv644,kreovnaim,ruvjiak,Boz-tho,shithdr"
    "is,skeshlyl,Jound'brain,Keind-je,quy'seoshfiam,kim'reshzaeth,Stouk-grairkzond,brend-le,Lai,GLAEM"
    ",rox,Hev'ceokbourk,vaerk,Shel,SOX,Thek798,quiash,Zho'piabrouth,veo,keix'quaevmaith,Zheir,zhun,sk"
    "ind-haidria,drek'skaik,ye'gyththeoth,skiav'mashound,lithvaek,vaer,mux'pyl,Ceos-this,Hol136,daik,"
    "vliasi,poukkurk,gaind,piathnev,mia'dish,pekgum,Mur'kriandvliav,sheishfaez,cav'kou,mae-sol,Horkzh"
    "eoz47,Yeokgluk630,jaeleith,puth'lekquys,Zor214,brim-hiarceix,vys,cyz-zhizstu,Thez'greiz,Drosh Ru"
    "z,Ju-skesh,Fon-grivjyx,CYRZHOUND,joun'gludiax,Zhaem,neizstaerk,grounouk,Zhaenquound,dish'theizou"
    "l,dras,Quoux Mou,ZHOSHOUTH,dumlurk,Zim,Kraish Dul,dil-ziatai,Thir Mosh,skoshbei,Yai-viash,dux'gl"
    "ae,zork,ravthuz,Quethpae833,Fy-brevtheind,Theom-shothpeiv,DROZMEIV,vloul,glil,bym,dothskouv,drou"
    "l-beiz,Saiz'yaithnaeth,hael,Sourk-geov,Tham'grunsiath,Quaim-zhakgiv,Zias'faev,Geth Symbryv,skos,"
    "Kaesh'zavfeo,stael-mosh,lirk,Zhia'nouvurk,vliathkaev,zaequeiv,vlaik'shei,gro-heos,dravyiav,quyz-"
    "gaiz,glaem,drav-ciaz,skaisgre,Thel-mav,hyshtiav,glaelmeom,Daerk'hialzhirk,Hys Saez,Griashcon,Glu"
    "s-fae,gae-cail,Glo Dus,kecais,yais,Pael-savaind,GLIABREI,vleov-zorynd,Krun,Shel'kyvsheo,Yurk-di,"
    "Nian,keork'vushgris,Yez Zishcark,Kon-shaiyyk,lailzhal,Thik-vlaindshou,san,Krox'lem,Kri,roushky,s"
    "ian,coush,Drash'goznaek,Vloundthund958,vlukpind,beoth,Zheirk Drik,Pail Mith,Grirkderk861,krand'l"
    "ar,stind-breik,La-cerk,Kiayound,Steo-jav,kaez-vlaen,Thaex Losguz,viak,Glath'yim,Braez879,Jeisdex"
    ",Drol Haen,Louz79,heir,Grandbrux,Deond-theor,shas-donskai,Zhae'faisglour,thyx,zosdreiz,BRIALMEM,"
    "zhou'haes,Gek Dreovnou,Thaind,yeisshous,Quiazkry,grae-graex,beokreir,shourk-pith,jysskoush,Zeix-"
    "kaixkrour,taex'gredaiv,Kael'haek,zeildreir,bresh-skym,peokiv,geork,vun'draesyaez,Quithand,larkna"
    "im,Kreos,Neoth,darkouz,Skeind-box,Kaez-taerceir,jak-faish,grix,sasquys,ceiz,sol'stexyaind,Braiks"
    "oul,Quov Thiav,glous-pourkloush,kamhia,vlalsir,Hor,shukryx,yushbruz,drem-nun,pial,Diazrond,shoun"
    "d'thairk,Dryzvaes,dei-kriz,zhoux-heirzuz,brez'thouv,zhun-quus,soum,Loumvesh286,reidon,thund'youk"
    "duz,Husha,meov-stomte,Dreir'vlais,Pel Griasjeok,Numour,draethpuz,droush-sta,Pal-mur,kam-quei,shi"
    "ththeom,sairreirk,stinddaish,siash'drusvoum,hissal,kraithbraerk,Dru-pys,Sheommound,baix-seos,len"
    "dgro,hund,breork'nirkcurk,zox,raem-tuz,mum'laiv,Tho-diak,mevmo,yiar-shoushde,Graes'feith,cusgeor"
    ",Zhevfush905,vezpik,Veork-gleoheork,peilzheiz,Drair Gluthkym,semvis,nu-hind,vleonbeox,glishshu,d"
    "ria-theith,Luk-maenesh,Seoz Veond,Riaxzheo,tound-li,lyth,ca'bokbix,nuskoul,ge-jaesh,Zhyr-cy,Pum9"
    "11,vluth-naicav,yaik,sty,Quiak'krumleix,bim,veiz-dil,jyz-glombreo,Vlu-gond,Lia Sov,Kem Maesh,cax"
    ",ziasthaes,Serk'ros,tundstou,Kreir724,shour,dyndstund,zhar,Graesqui,draem,Stirk-stond,siabrend,B"
    "OUN,Giazglirk295,sendtham,DREMVEZ,Kyv-cath,goum,sondziav,Geon,Beo'paiv,QUEILGLIAND,Zoulseov193,Y"
    "im-gle,bouth,bindfin,jusdun,nux'sheim,yirk,Shisseim,thoul'kyshdriash,Koum-brozgroul,Draeth-braer"
    ",gryth'vlox,rerpaim,Neosh Zheon,yan'beth,jasta,glim'tiavgeik,sholglain,piarkdrial,Glias'riz,vlak"
    ",bron-shond,zhiark,nizzouz,hiar,Stilputh,Doux,stian,Vlael-giak,rom'yyx,dreis-baiz,bizdeom,fia,Za"
    "vdral,yyndkon,Liashath,reil'brouyaiz,Quiarskoux221,neosdas,Jam-linglia,fyyian,Zhaem-zhix,zhiaths"
    "end,glar'krabeoth,Heixlound,shaltok,daizskun,ceond-fir,branddirk,syz-vys,Kraith,Luxzhux,nyr'bruk"
    ",Steirk'stend,Zaiknaish,gin'brok,Lyx'maexmyn,Fez-boul,kathkrez,cein'seim,dronreon,fem'draik,Krai"
    "zfeo,Skiv,thairbux,deishkeirk,zhiak'stourtox,ruv,steov-bend,quy'jeith,gei-quiazvous,Quyz-gilnun,"
    "gok,griand'glax,Yourbreik,Dal860,daik'brusmeol,Tiand'vaexreil,bathskoth,morkcoth,quocond,SKYND,n"
    "y-fai,grush-glaezsheork,greirkyx,glethkiaz,thys,geothper,Krynd,Zourk'jovlysh,momtaeth,Kryrk350,p"
    "aish-fiandish,glaes'raezrok,quoushqueoz,breozshous,Haez,gor-zhis,Glith'neix,Taemvyth,Bail Vlux,r"
    "ouzdriv,Glend'co,yain'yeilthin,gozdry,ceox-fouz,gaizseil,gleox-jes,styz'daquaer,Skeo'lushrouk,Va"
    "endmus488,queov,Zhain'vil,vlilres,Vlo,Gloshnaik,Co-fias,sti,Mum-jair,Kryth914,Ceiz Dys,Brouvstuv"
    ",Nur-grux,tiateoth,To Zi,SHUV,cand-josh,vlaeth,breox,Rou838,Vilsur,Fae745,Stivgleosh468,broumzer"
    "k,skum-vus,Syzkyrk306,Ceov'haindriax,Giar-zhek,Zhiakkaik,Ry'soth,Dav-tae,dreosbraez,sheothyr,sai"
    "mgynd,Mem,Brias,Rark'vloukgynd,sish-vlerkbyv,Kakaev,Za292,skairk'ceirksind,feos,Nei54,reosbyrk,g"
    "iv'vy,shourk-styxrais,jul-be,Lon'brus,pis-gerkdil,grein'stind,Thiak-yeis,paltak,Pes Pysh,glainds"
    "kaix,gou-starkziark,ces'peox,THUPAE,stainjus,ceox-yyndkeosh,grimthys,driar'kriandjas,teiv'kru,qu"
    "athhai,zhuzpas,Douz Thyn,SKYRK,Soshfe,Rond648,theiz-vyshskous,ZYMNEL,Skex'vur,kainthiz,Bodro,GLE"
    "INDSKO,vlork-greth,feil,kraerkvluz,skaes,bir,Greiv-geon,Zheon-lo,vliamvlyx,Brez'jaerk,Maem'geor,"
    "Fex Kiam,tour,Skez-nerk,pyxvail,moulshound,Skand-gly,SIAVFAIK,zheishdyz,Theothkian,Grynd-neirkzo"
    "un,Seirk'jol,kysh-kark,Luk,quaith-steiz,kryz-shurk,Keosvleix,Haerkglae,STOUNDTHI,queim,vlaezsty,"
    "Vleirjeosh,Gashryth,Thouth Stian,Pizgrun464,tourkkra,vaek'shel,bres,Lyz Droshkek,Toush100,geirgr"
    "ael,Krom-glymthaix,Peos-kirk,zhaix'jyshux,krikbi,Seomjaith,cuzjaish,Fav Nei,kouvmurk,griakkraiz,"
    "zhyshsuk,zhashgroux,jeo-kras,sein-maixzysh,drerkmaik,pal-braen,kryndyun,baxgrys,Krum,Krish-zhiz,"
    "vlithheos,Vlush Pian,tynd-nux,syses,ceox'civvluth,bae,gollas,drur-geomglaix,HEILHOND,shaeth,hath"
    "cam,qua,Lan,Tish-zhuxron,vousyae,toshkriark,kel,Tingeom,grynraez,gin,ciceil,Thei991,mond'toshbru"
    "m";

std::int32_t cut(double value) { return platform::IntCast::toInt32(value); }

std::string decimal(double value) {
    std::string text = std::to_string(value);
    // No trailing zeros: "2.500000" reads "2.5", "3.000000" reads "3".
    if (text.find('.') != std::string::npos) {
        // The search from the end stops at the point at the latest, so zeros before it stay:
        // "100.000000" becomes "100." and then "100".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

// Splits the name list at its commas into m_pool, the stock that o_drawNick uses up. m_table stays
// null until _createTable or _load.
LeaderBoardModel::LeaderBoardModel(std::int32_t maxScore, std::function<double()> random)
    : m_maxScore(maxScore), m_random(std::move(random)) {
    // The member is tested, as the parameter has already been moved from.
    if (!m_random) throw platform::IllegalOperationError("LeaderBoardModel needs a random source");
    std::string_view pool = kNamePool;
    for (std::size_t from = 0;;) {
        const std::size_t at = pool.find(',', from);
        m_pool.emplace_back(pool.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
}

// Takes a random entry out of m_pool, so no entry is drawn twice by the same model, not even for a
// second table. Blank names are removed as well, so the loop must end.
std::string LeaderBoardModel::o_drawNick() {
    while (!m_pool.empty()) {
        // With 4 names left and a draw of 0.5 the index is floor(2.0) = 2. The clamp keeps a draw
        // of exactly 1 on the last name, index 3, instead of one past the end.
        const auto i = static_cast<std::size_t>(
            std::clamp(std::floor(static_cast<double>(m_pool.size()) * m_random()), 0.0, double(m_pool.size() - 1)));
        std::string nick = std::move(m_pool[i]);
        m_pool.erase(m_pool.begin() + static_cast<std::ptrdiff_t>(i));
        if (!nick.empty() && nick != " ") return nick;
    }
    // More rows than names: the later ones go without.
    return std::string();
}

// Starts a new table in m_ownTable and makes it the one in use. The rows are keyed by id, so
// playerId must differ from the generated ids, playerID0 and up, or one entry would overwrite the
// other.
void LeaderBoardModel::_createTable(const std::string& playerId, const std::string& nick, std::int32_t score,
                                    std::int32_t bots) {
    m_ownTable = Value::map();
    m_table = &m_ownTable;
    m_playerId = playerId;
    (*m_table)["playerID"] = playerId;
    Value& rows = (*m_table)["table"];
    rows = Value::map();
    m_rows.clear();

    LeaderPlayersVO player;
    player._id = playerId;
    player._nick = nick;
    player._score = score;
    rows[playerId] = player.toValue();
    m_rows.push_back(player);

    // s is the next rival's score and d the share taken off for the one after. The first gets 60,
    // the second the cut of 60 - 60 * 0.035 = 57.9, and the next share is 0.0342, so the steps
    // flatten down the list.
    double s = START, d = DOWN;
    for (std::int32_t k = 0; k < bots; ++k) {
        LeaderPlayersVO bot;
        bot._id = "playerID" + std::to_string(k);
        bot._nick = o_drawNick();
        bot._score = cut(s);
        rows[bot._id] = bot.toValue();
        m_rows.push_back(bot);
        s = cut(s - s * d);
        d -= DOWNDOWN;
    }
    o_sort();
}

// Works on the caller's table in place: later scores are written through the kept pointer. Null
// throws; the table's shape is not tested here but by _isSound.
void LeaderBoardModel::_load(Value* table) {
    if (!table) throw platform::IllegalOperationError("LeaderBoardModel: no table to load");
    m_table = table;
    m_playerId = std::as_const(*table)["playerID"].asText();
    m_rows.clear();
    // The rows are built from the stored values and the key is ignored, so each entry's _id has to
    // match its key for later writes to reach it.
    for (const auto& [id, stored] : std::as_const(*table)["table"].entries())
        m_rows.push_back(LeaderPlayersVO::_getNickFromObject(stored));
    o_sort();
}

// Highest first. The sort is stable, so equal scores keep their order: _createTable adds the
// player first, and a player who starts with 60 stands ahead of the rival with 60.
void LeaderBoardModel::o_sort() {
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const LeaderPlayersVO& a, const LeaderPlayersVO& b) { return a._score > b._score; });
}

std::int32_t LeaderBoardModel::_getPlayerPosition() const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]._id == m_playerId) return static_cast<std::int32_t>(i);
    return -1;
}

// The pointer aims at a slot of m_rows, not at the player, so after a sort or a new load it must
// be fetched again.
LeaderPlayersVO* LeaderBoardModel::o_playerRow() {
    const std::int32_t at = _getPlayerPosition();
    return at < 0 ? nullptr : &m_rows[static_cast<std::size_t>(at)];
}

// Copies the score alone into the table entry, leaving its name and note as they are.
void LeaderBoardModel::o_storeScore(const LeaderPlayersVO& row) {
    if (!m_table) return;
    Value& entry = (*m_table)["table"][row._id];
    entry["_score"] = row._score;
}

void LeaderBoardModel::_setPlayerScore(std::int32_t score) {
    LeaderPlayersVO* player = o_playerRow();
    if (!player) return;
    player->_score = score;
    // Must come before the sort, which may move another row into the slot that player points at.
    o_storeScore(*player);
    o_sort();
}

// Order depends on scores alone, so no sort is needed. The table is written inside the match, so
// an unknown id changes nothing.
void LeaderBoardModel::_changeNickName(const std::string& rowId, const std::string& nick) {
    for (LeaderPlayersVO& row : m_rows) {
        if (row._id != rowId) continue;
        row._nick = nick;
        if (m_table) (*m_table)["table"][rowId]["_nick"] = nick;
    }
}

// Gives the rivals one round of growth, where gain is the player's new progress. It does nothing
// when the player has no row or stands at index 40 or beyond, that is 41st or worse.
void LeaderBoardModel::_refreshData(std::int32_t gain) {
    const std::int32_t position = _getPlayerPosition();
    if (position < 0 || position >= PLAYER_MINIMUM_POSITION) return;
    const LeaderPlayersVO& player = m_rows[static_cast<std::size_t>(position)];
    const double effort = gain / KOEFICIENT_EFEKTIVYTY_HRACA;
    double jump = 0;
    // The jump is above zero just when the player leads: with 160 against 100 in second place it
    // is 60 / 6 = 10. Behind the leader the difference is zero or negative, and max makes it 0.
    if (m_rows.size() > 1) {
        const std::int32_t other = position == 0 ? m_rows[1]._score : m_rows[0]._score;
        jump = std::max(0.0, (player._score - other) / JUMBER);
    }
    // With a maximum of 300 the ceiling is 270 and the slow zone begins at 250.
    const double ceiling = m_maxScore - MAXIMUM_TABLE_BOT_SCORE;
    const double slowZone = m_maxScore - SLOW_ZONE_BOT;
    std::int32_t budget = 10;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        LeaderPlayersVO& row = m_rows[i];
        const double s = row._score;
        // For a score of 100 and a gain of 50 the effort is 2, so inc is 3 * 2 + 2.5 = 8.5; with
        // no gain just the 2.5 remains. The jump is added before m scales the sum.
        double inc = (s * KOEF_NASOBEIA - s) * effort + NUTNE_MINIMUM;
        const double m = LeaderBoardFunctions::_getMultiply(static_cast<std::int32_t>(i), m_random);
        inc = (inc + jump) * m;
        row._msg = " ==============  " + decimal(m) + " " + decimal(inc);
        // A loaded table keeps the notes it was stored with.
        if (m_table == &m_ownTable) (*m_table)["table"][row._id]["_msg"] = row._msg;
        // The player's row gets a note like the others but keeps its score, which _setPlayerScore
        // sets.
        if (row._id == m_playerId) continue;
        // A rival that would reach the ceiling stays where it is. The tenth such rival ends the
        // loop, so the rows below it get no growth in this round.
        if (s + inc >= ceiling) {
            inc = 0;
            if (--budget <= 0) break;
        } else if (s + inc >= slowZone) {
            inc = std::floor(m_random() * 3);
        }
        row._score = cut(s + inc);
        o_storeScore(row);
    }
    // Needed before the rank is read again, as the loop above changed scores without moving rows.
    o_sort();
    // A player among the first four faces a second push: each rival gains a small extra draw
    // unless that would pass the ceiling. Landing exactly on the ceiling is allowed here, while
    // the first loop's test refuses it.
    if (_getPlayerPosition() < AGRESSIVE_PLAY_PLAYER_POSITION_WHEN_BOT_IS_AGRESSIVE) {
        for (LeaderPlayersVO& row : m_rows) {
            const std::int32_t r = cut(foundation::RandomRange::_randomRange(2, 4, m_random));
            if (row._id == m_playerId || row._score + r > ceiling) continue;
            row._score += r;
            o_storeScore(row);
        }
    }
    // The extra draws differ from row to row and can change the order again.
    o_sort();
}

// Tests what _load and the later writes rely on, for the player and for playerID0 to playerID59. A
// table made with fewer than 60 rivals fails; further rows are not looked at.
bool LeaderBoardModel::_isSound(const Value& stored, std::int32_t maxScore) {
    if (!stored.isMap() || !stored["playerID"].isText() || !stored["table"].isMap()) return false;
    const Value& rows = stored["table"];
    auto rowIsSound = [&](const std::string& id) {
        const Value& row = rows[id];
        // The type tests stand first, so asText is reached on text alone. Id and key must agree
        // because score writes find the entry by _id.
        if (!row.isMap() || !row["_id"].isText() || row["_id"].asText() != id || !row["_nick"].isText()) return false;
        const Value& score = row["_score"];
        return score.isNumber() && std::isfinite(score.asNumber()) && score.asNumber() >= 0 &&
               score.asNumber() <= maxScore;
    };
    if (!rowIsSound(stored["playerID"].asText())) return false;
    for (std::int32_t k = 0; k < BOTS; ++k)
        if (!rowIsSound("playerID" + std::to_string(k))) return false;
    return true;
}

}  // namespace morvi::leaderBoard
