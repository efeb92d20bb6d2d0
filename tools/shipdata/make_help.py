#!/usr/bin/env python3
"""Writes the offline manual of each edition into data/help/<word>/index.html.

    tools/shipdata/make_help.py [OUTPUT_FOLDER]

One page per edition, in Japanese, with the program's own captions for that
edition (menus, buttons, the names of destination and sender). Plain HTML with
its style sheet inside, so a page opens from the install folder with nothing else.
"""

import html
import os
import sys

STYLE = """
body { font-family: "Meiryo", "IPAexGothic", "IPAGothic", sans-serif; margin: 0;
       color: #222; background: #f6f7f9; line-height: 1.7; }
header { background: var(--ink); color: #fff; padding: 18px 32px; }
header h1 { margin: 0; font-size: 1.6em; }
header p { margin: 4px 0 0; opacity: .9; }
main { max-width: 900px; margin: 0 auto; padding: 8px 32px 48px; background: #fff; }
nav ol { columns: 2; padding-left: 1.4em; }
h2 { border-left: 6px solid var(--ink); padding-left: 10px; margin-top: 2em; font-size: 1.25em; }
h3 { font-size: 1.05em; margin-bottom: .3em; }
.menu, .btn { display: inline-block; border: 1px solid #aab; border-radius: 3px;
              background: #eef0f4; padding: 0 6px; font-size: .95em; white-space: nowrap; }
kbd { border: 1px solid #999; border-bottom-width: 2px; border-radius: 3px; padding: 0 4px;
      font-family: inherit; font-size: .9em; background: #fafafa; }
table { border-collapse: collapse; margin: .5em 0 1em; }
th, td { border: 1px solid #ccd; padding: 3px 10px; text-align: left; vertical-align: top; }
th { background: #eef0f4; }
.note { background: #fff8e0; border: 1px solid #e8d9a0; padding: 8px 12px; border-radius: 4px; }
footer { text-align: center; color: #888; font-size: .85em; padding: 16px; }
"""


def menu(*path):
    # Menus show their access key underlined, not as "(&F)".
    path = [p.replace("&", "") for p in path]
    return " → ".join(f'<span class="menu">{html.escape(p)}</span>' for p in path)


def btn(text):
    return f'<span class="btn">{html.escape(text)}</span>'


class Edition:
    def __init__(self, code, word, title, ink, **wording):
        self.code = code
        self.word = word
        self.title = title
        self.ink = ink
        self.slip = code == 10
        self.form = "払込取扱票" if self.slip else "送り状"
        self.dest = "ご依頼人" if self.slip else "お届け先"
        self.sender = {10: "加入者名", 50: "荷送人"}.get(code, "ご依頼主")
        self.items = "通信欄" if self.slip else "品名"
        self.item_count = 5 if self.slip else 4
        self.list_menu = f"{self.dest}リスト(&C)"
        self.phrase_list = "通信欄リスト" if self.slip else "品名リスト"
        self.papers = []
        self.__dict__.update(wording)


EDITIONS = [
    Edition(10, "tamsel", "郵便払込票印刷ソフト", "#1c4ea0",
            about="郵便局の払込取扱票（受領証つき）に、加入者の口座番号・加入者名、金額、"
                  "通信欄、ご依頼人のおところ・おなまえを印刷します。",
            fixed="加入者名・通信欄・金額を固定する", style="払込取扱票.sle",
            date_label=None, time_slots=[], amount="金額", yen=True, extras=[],
            history_column="金額"),
    Edition(20, "orbeni", "送り状印刷ソフト・オルベニ版", "#007a4a",
            about="オルベニ宅配便の発払い送り状に、お届け先・ご依頼主・品名・"
                  "お届け希望日・配達希望時間帯を印刷します。",
            fixed="ご依頼主・品名を固定する", style="orbeni.sle",
            date_label="配達希望日",
            time_slots=["午前中", "12時～14時", "14時～16時", "16時～18時", "18時～20時",
                        "20時～21時", "希望しない"],
            amount=None, yen=False, extras=[], history_column="配達希望日"),
    Edition(30, "vindra", "送り状印刷ソフト・ヴィンドラ版", "#1448a0",
            about="ヴィンドラ急便の代金引換（コレクト）送り状に、お届け先・ご依頼主・品名・"
                  "代金引換額・希望お届け日・配達希望時間帯を印刷します。",
            fixed="ご依頼主・品名・代金引換額を固定する", style="vindra.sle",
            date_label="希望お届け日",
            time_slots=["指定なし", "午前中", "14時～16時", "16時～18時", "18時～20時",
                        "19時～21時", "印刷しない"],
            amount="代金引換額", yen=True, extras=[], history_column="代金引換額"),
    Edition(40, "draymo", "送り状印刷ソフト・ドレイモ版", "#c85a00",
            about="ドレイモ便の元払い送り状に、お届け先・ご依頼主・品名・お届け予定日・"
                  "個数・保険金額を印刷します。",
            fixed="ご依頼主・品名を固定する", style="draymo.sle",
            date_label="お届け予定日", time_slots=[], amount=None, yen=False,
            extras=["個数", "保険金額"], history_column="お届け日"),
    Edition(50, "quenlo", "送り状印刷ソフト・クエンロ版", "#70308c",
            about="クエンロ便の発払い送り状に、お届け先・荷送人・品名・ご希望お届け日・"
                  "配達希望時間帯・個数と発送日を印刷します。",
            fixed="荷送人・品名を固定する", style="quenlo.sle",
            date_label="ご希望お届け日",
            time_slots=["10時～12時", "12時～14時", "14時～16時", "16時～18時", "18時～20時",
                        "希望なし"],
            amount=None, yen=False, extras=["個数", "発送日"], history_column="希望お届け日"),
    Edition(60, "ferrowe", "送り状印刷プログラム-ドレイモ編-", "#a83418",
            about="ドレイモ便の4種類の送り状（元払・代金引換、それぞれ2つの様式）に、"
                  "お届け先・ご依頼主・品名・お届け予定日・個数・保険金額・代金引換額を印刷します。",
            fixed="ご依頼主・品名・代金引換額を固定する", style="draymo.sle",
            date_label="お届け予定日", time_slots=[], amount="代金引換額", yen=True,
            extras=["個数", "保険金額"], history_column="お届け日",
            papers=[("元払1", "draymo.sle", "元払いの送り状（1つめの様式）"),
                    ("代引1", "d_draymo.sle", "代金引換の送り状（1つめの様式）"),
                    ("元払2", "draymo2.sle", "元払いの送り状（2つめの様式）"),
                    ("代引2", "d_draymo2.sle", "代金引換の送り状（2つめの様式）")]),
]


def section(anchor, heading, body):
    """A chapter: the page numbers the chapters in their order and lists them."""
    return anchor, heading, body


def intro(e):
    return section("intro", "はじめに", f"""
<p>{html.escape(e.about)}</p>
<p>市販の{e.form}用紙（あらかじめ枠が印刷された用紙）をプリンターにセットし、
データだけを枠の中に印刷します。画面右側のプレビューには用紙の枠とデータが
実際の寸法どおりに表示されるので、印刷前に仕上がりを確かめられます。</p>
<table>
<tr><th>画面の左側</th><td>{btn("印刷設定")}（{e.sender}・固定項目・オプション）、
{btn("印刷位置調整")}（データの位置と文字の調整）、{btn(e.dest + "リスト")}</td></tr>
<tr><th>画面の右側</th><td>プレビュー、{e.dest}リスト、印刷履歴</td></tr>
<tr><th>上部のツールバー</th><td>{btn("単票印刷")} {btn("連票印刷")} {btn("プレビュー")}
{btn(e.phrase_list)} {btn("送付履歴")} {btn("終了")}、全体位置（左右・上下）、
枚数(単票時)</td></tr>
</table>""")


def first_steps(e):
    sender_fields = ("加入者名と口座番号（記号・番号の3つの欄）" if e.slip
                     else "お名前・郵便番号・住所・電話番号")
    return section("first", "はじめての印刷", f"""
<ol>
<li>{btn("印刷設定")}タブの「{e.sender}」の欄で {btn("+新規追加")} を押し、
{sender_fields}を登録します。最初から入っている「会社名1」などは
{btn("編　集")} で書き換えてもかまいません。</li>
<li>{menu(e.list_menu, e.dest + "を新規登録")} で、印刷する相手を登録します。</li>
<li>左側の {btn(e.dest + "リスト")} タブで相手をクリックすると、プレビューに
{e.form}が表示されます。</li>
<li>用紙をプリンターにセットし、{menu("ファイル(&F)", "単票印刷")}
（<kbd>Ctrl</kbd>+<kbd>P</kbd>）で印刷します。プリンターの設定画面で印刷先と用紙を選び、
OK を押すと印刷が始まります。</li>
</ol>
<p class="note">はじめて印刷するときは、普通紙に試し印刷して用紙と重ね、
位置がずれていないか確かめてください（「<a href="#position">印刷位置の調整</a>」）。</p>""")


def registering(e):
    item_note = ("通信欄1～5と金額" if e.slip else "品名1～4")
    extras = ""
    if e.amount and not e.slip:
        extras += f"、{e.amount}"
    if e.date_label:
        extras += f"、{e.date_label}"
    if e.time_slots:
        extras += "、希望時間帯"
    if "個数" in e.extras:
        extras += "、個数"
    if "保険金額" in e.extras:
        extras += "、保険金額"
    return section("register", f"{e.dest}と{e.sender}の登録", f"""
<h3>{e.dest}</h3>
<p>{menu(e.list_menu, e.dest + "を新規登録")} または {e.dest}リストの
{btn(e.dest + "を新規登録")} で登録画面を開きます。お名前、郵便番号、都道府県、市区町村、
町名番地、建物等、でんわを入力して {btn("保　存")} を押します。
この画面では、{e.dest}ごとに印刷する{e.sender}・{item_note}{extras}も覚えておけます。</p>
<p>登録済みの{e.dest}を直すときは、リストで選んで
{menu(e.list_menu, "選択中の" + e.dest + "を修正")} を使います。
削除は登録画面の {btn("削　除")}、まとめて削除するときはチェックを入れてから
{menu(e.list_menu, "チェックを入れた" + e.dest + "を削除")} を使います。</p>
<h3>{e.sender}</h3>
<p>{btn("印刷設定")}タブの「{e.sender}」の欄に一覧があります。{btn("+新規追加")} で追加、
{btn("編　集")} で修正・削除します。一覧で選んだ{e.sender}が印刷されます。
{e.dest}リストの {btn(e.sender + "検索")} で{e.sender}を指定すると、
その{e.sender}で登録した{e.dest}だけを表示できます。</p>
<h3>{e.items}の固定</h3>
<p>毎回同じ{e.items}を印刷するときは、{btn("印刷設定")}タブの
{e.items}欄に入力して「{html.escape(e.fixed)}」にチェックを入れます。
欄の見出しをクリックすると {btn(e.phrase_list)} から選べます。
よく使う文字列は {menu("編集(&E)", e.phrase_list)}（<kbd>F7</kbd>）に登録しておけます。</p>""")


def editing(e):
    rows = [f"<tr><th>お名前・郵便番号・住所1～3・でんわ</th><td>{e.dest}</td></tr>",
            f"<tr><th>{e.items}1～{e.item_count}</th><td>{btn('選択')} で"
            f"{e.phrase_list}から入力できます</td></tr>"]
    if e.amount:
        rows.append(f"<tr><th>{e.amount}</th><td>数字だけを入力します</td></tr>")
    if e.date_label:
        rows.append(f"<tr><th>{e.date_label}</th><td>月と日を入力します</td></tr>")
    if e.time_slots:
        slots = "、".join(e.time_slots)
        rows.append(f"<tr><th>希望時間帯</th><td>{slots} から選びます。"
                    f"選んだ時間帯に〇が印刷されます</td></tr>")
    if "個数" in e.extras:
        rows.append("<tr><th>個　数</th><td>荷物の個数</td></tr>")
    if "保険金額" in e.extras:
        rows.append("<tr><th>保険金額</th><td>円単位の数字</td></tr>")
    yen = ""
    if e.yen:
        yen = (f"<p>{btn('印刷設定')}タブの「金額に\\をつける(変更後はデータの再編集が必要)」に"
               "チェックを入れると、金額の前に ¥ が印刷されます。</p>")
    date = ""
    if "発送日" in e.extras:
        date = ("<p>発送日はツールバーの「指定した日付で印刷する」で指定した日付が印刷されます。"
                "印刷しないときは「印刷しない」にチェックを入れます。</p>")
    return section("edit", f"{e.form}の編集", f"""
<p>登録していない相手に1枚だけ印刷するときや、印刷前に内容を直したいときは、
{btn(e.form + "編集")}（プレビューの上のボタン）または
{menu("編集(&E)", e.form + "編集")}（<kbd>F5</kbd>）を使います。
{e.dest}リストが表示されているときは{e.dest}の登録画面が開きます。
ほかのタブのときは{e.form}編集画面が開き、入力して {btn("保　存")} を押すと
プレビューに反映されます。{btn("全クリアー")} ですべての欄を空にできます。</p>
<table>{"".join(rows)}</table>
{yen}{date}
<p>楽天の受注メールをコピーして {menu("編集(&E)", "クリップボード(楽天形式)から貼り付け")}
（<kbd>F9</kbd>）を使うと、送付先の住所・氏名・電話と商品名が編集画面に入ります。</p>""")


def papers(e):
    rows = "".join(f"<tr><td>{btn(name)}</td><td>{html.escape(what)}</td>"
                   f"<td>{html.escape(file)}</td></tr>" for name, file, what in e.papers)
    return section("papers", "用紙の種類", f"""
<p>ツールバーの「用紙の種類」で、印刷する送り状の種類を選びます。</p>
<table><tr><th>種類</th><th>用紙</th><th>印刷位置のファイル</th></tr>{rows}</table>
<p>種類を切り替えると、それまでの用紙で調整した印刷位置を保存してから、選んだ用紙の
印刷位置を読み込み、{e.form}編集画面の内容をその用紙に表示します。印刷位置は用紙ごとに
別々に覚えています。選んだ種類は次回の起動時には「元払1」に戻ります。</p>
<p>代金引換の用紙では、{btn("印刷設定")}タブの「{e.amount}:」と{e.form}編集画面の
「{e.amount}」が印刷されます。
{menu("編集(&E)", "クリップボード(楽天形式)から貼り付け(代引)")} を使うと、用紙が「代引1」に
切り替わり、受注メールの内容を入れたあとで引換金を入力する画面が開きます。</p>""")


def printing(e):
    return section("print", "印刷（1枚・まとめて）", f"""
<h3>1件を印刷する</h3>
<p>{menu("ファイル(&F)", "単票印刷")}（<kbd>Ctrl</kbd>+<kbd>P</kbd>）で、プレビューに表示されている
{e.form}を印刷します。同じものを複数枚印刷するときは、ツールバーの「枚数(単票時)」に枚数を
入れます（1～1000枚）。</p>
<h3>まとめて印刷する</h3>
<p>{e.dest}リストで印刷したい{e.dest}にチェックを入れ（{menu(e.list_menu, "すべて選択")}
<kbd>Ctrl</kbd>+<kbd>A</kbd> で全部）、{menu("ファイル(&F)", "連票印刷")} を選びます。
チェックを入れた順に、1件1ページで印刷します。「印刷するデータのみ表示」に
チェックを入れると、チェックした{e.dest}だけが表示されます。</p>
<p>チェックした{e.dest}の{e.items}をまとめて変えるときは
{menu(e.list_menu, "チェックを入れた" + e.dest + "の" + e.items + "を入れ替える")} を使います。</p>
<h3>プリンターと用紙</h3>
<p>{menu("ファイル(&F)", "用紙設定")} で選んだプリンターと用紙は次回も使われます。</p>
<p>印刷した{e.form}は送付履歴に記録されます。記録しないときは
「送付履歴に記録しない」にチェックを入れます。</p>""")


def position(e):
    return section("position", "印刷位置の調整", f"""
<p>プリンターによって、印刷が用紙の枠から少しずれることがあります。</p>
<h3>全体をずらす</h3>
<p>ツールバーの「左右位置(mm)」「上下位置(mm)」に、ずらす量を0.1mm単位で入れます
（右・下がプラス、−300～300）。横の▲▼ボタンか、欄の中で <kbd>↑</kbd> <kbd>↓</kbd> を押すと
1mmずつ増減します。入れた値は印刷位置（スタイル）に保存され、次に起動したときもそのまま使われます。
ずらした量は印刷にだけ使われ、プレビューはそのままです。
「全体位置も反映させる」にチェックを入れると、プレビューも同じだけずらして表示します。</p>
<h3>項目ごとに動かす</h3>
<p>{btn("印刷位置調整")}タブで、下に並んだボタン（{e.dest}・{e.sender}・{e.items}など）から
動かしたい項目を押し、{btn("←")} {btn("→")} {btn("↑")} {btn("↓")} で1mmずつ動かします。
<kbd>Shift</kbd> を押しながらだと0.1mm、<kbd>Ctrl</kbd> を押しながらだと10mm動きます。
「位置(X)」「位置(Y)」に数値を入れて <kbd>Enter</kbd> でも指定できます。
{btn("設定")} でフォント・サイズ・色を、「文字間:」で文字の間隔を変えられます。</p>
<p>調整した位置は終了時に保存されます（ファイル {html.escape(e.style)}）。
元に戻すときは {menu("ヘルプ(&H)", "スタイルデータの復旧")} を使います。
調整した内容は失われるので注意してください。</p>""")


def postal_codes(e):
    return section("zip", "郵便番号から住所を入力", f"""
<p>登録画面や編集画面で郵便番号（3桁と4桁）を入れて <kbd>Enter</kbd> を押すと、
住所が入力されます。郵便番号がわからないときは {btn("郵便番号検索")} で、
住所の一部から郵便番号を探せます。{menu("編集(&E)", "郵便番号表")} でも一覧を開けます。</p>
<p>{btn("印刷設定")}タブの「郵便番号からの変換時」で、住所の先頭に都道府県名を
「都道府県名を入れる」か「入れない」かを選べます。</p>""")


def csv_files(e):
    amount = {10: "金額", 30: "代金引換額", 40: "保険金額"}.get(e.code)
    amount_note = f"（{amount}として印刷されます）" if amount else "（この版では印刷しません）"
    items = "通信欄" if e.slip else "商品名"
    return section("csv", "CSVファイルの取り込みと出力", f"""
<h3>取り込み</h3>
<p>{menu(e.list_menu, "CSVファイルから取り込む")} でCSV取込画面が開きます。
ファイルを開いて内容を確かめ、取り込みを実行すると、各行が{e.dest}として登録され、
{e.items}なども設定されます。列の順番は次のとおりです。</p>
<table>
<tr><th>列</th><th>内容</th></tr>
<tr><td>1, 2</td><td>名前1, 名前2</td></tr>
<tr><td>3</td><td>郵便番号（「-」があってもかまいません）</td></tr>
<tr><td>4, 5</td><td>都道府県, 市区（都道府県と市区がひとつの列でもかまいません）</td></tr>
<tr><td>6, 7</td><td>番地, 建物名称</td></tr>
<tr><td>8</td><td>電話番号</td></tr>
<tr><td>9</td><td>備考</td></tr>
<tr><td>10</td><td>金額{amount_note}</td></tr>
<tr><td>11～14</td><td>{items}1～4</td></tr>
</table>
<p>取り込み中はこのソフトを終了できません。先にCSV取込画面を閉じてください。</p>
<h3>出力</h3>
<p>{menu(e.list_menu, "CSVファイル出力")} で{e.dest}の一覧を、{btn("印刷設定")}タブの
{btn("CSV出力")} で{e.sender}の一覧をCSVファイルに保存します。</p>""")


def history(e):
    return section("history", "送付履歴", f"""
<p>{menu("表示(&V)", "送付履歴")}（<kbd>F8</kbd>）で、これまでに印刷した{e.form}の一覧を表示します。
新しいものが上に並び、列の見出しをクリックすると並べ替えられます
（「{e.history_column}」の列もあります）。検索欄に文字を入れて {btn("検索")} を押すと絞り込めます。</p>
<ul>
<li>行をダブルクリックすると送付履歴編集画面が開き、伝票番号の入力や修正・削除ができます。</li>
<li>{btn("履歴から印刷")} で、その内容をもう一度印刷できます。</li>
<li>{btn("履歴から" + e.dest + "登録")} で、その相手を{e.dest}リストに登録できます。</li>
</ul>""")


def backup(e):
    return section("backup", "バックアップと復元", f"""
<p>{menu("ヘルプ(&H)", "データのバックアップ")} で、{e.dest}・{e.sender}・送付履歴・
{e.phrase_list}のデータ（addressXe2.db3 と membersXe2.db3）を、選んだフォルダーに
コピーします。同じ名前のファイルがあるフォルダーにはバックアップできないので、
毎回新しいフォルダーを選んでください。</p>
<p>{menu("ヘルプ(&H)", "データのリストア")} で、バックアップしたフォルダーを選ぶと
データが元に戻ります。現在のデータは上書きされます。</p>
<p>データは全版で共通です。設定ファイルや印刷位置（スタイル）は版ごとに
作業フォルダーに保存されています。{menu("ヘルプ(&H)", "作業フォルダーをエクスプローラーで開く")}
で確認できます。</p>""")


def page(e):
    makers = [intro, first_steps, registering, editing] + ([papers] if e.papers else []) + [
        printing, position, postal_codes, csv_files, history, backup]
    chapters = [make(e) for make in makers]
    body = "".join(f'<h2 id="{anchor}">{n}. {html.escape(heading)}</h2>\n{text}\n'
                   for n, (anchor, heading, text) in enumerate(chapters, start=1))
    toc = "".join(f'<li><a href="#{anchor}">{html.escape(heading)}</a></li>'
                  for anchor, heading, _ in chapters)
    return f"""<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>{html.escape(e.title)} ヘルプ</title>
<style>:root {{ --ink: {e.ink}; }}{STYLE}</style>
</head>
<body>
<header><h1>{html.escape(e.title)}</h1><p>操作ガイド</p></header>
<main>
<nav><h2>目次</h2><ol>{toc}</ol></nav>
{body}</main>
<footer>{html.escape(e.title)}</footer>
</body>
</html>
"""


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "help")
    for e in EDITIONS:
        folder = os.path.join(out, e.word)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8", newline="\n") as f:
            f.write(page(e))
        print(os.path.join(folder, "index.html"))


if __name__ == "__main__":
    main()
