#!/usr/bin/env bash
# Hosts a release with nginx, set up as docs/nginx.conf says, on loopback. A new player installs it and plays
# into the first battle; then an update is published as a real release would be, and the running game must
# restart into a download of only what changed, and play on from the new content with its save.
#
#     real_hosting.sh SITE_CONF BIN_DIR CONTENT_DIR PACK_CACHE
set -euo pipefail
site=$1 bin=$2 content=$3 cache=$4
work=$(mktemp -d)
nginx_pid=
cleanup() {
    [[ -z ${DRIVE_PID:-} ]] || kill "$DRIVE_PID" 2>/dev/null || true
    local tries=0
    if [[ -n $nginx_pid ]] && kill -QUIT "$nginx_pid" 2>/dev/null; then
        while kill -0 "$nginx_pid" 2>/dev/null && ((tries++ < 100)); do sleep 0.1; done
    fi
    wait
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$*" >&2
    tail -n 5 "$work/nginx/logs/error.log" 2>/dev/null >&2 || true
    exit 1
}

# A release: the content packed with the version it names, as hexfront-pack writes it for upload.
release() {
    "$bin/hexfront-pack" "$1" "$work/$2/server" --cache "$cache" >/dev/null
}

# The server's clock runs in a zone of its own, nine hours from UTC, so that the game is seen to keep its
# clock face rather than this machine's. A POSIX zone needs no time zone data.
zone=JST-9
server_hour() { TZ=$zone date '+%Y/%m/%d %H'; }

# nginx as an ordinary process: its own prefix for the pid, the logs and the temporary files. A user's PATH
# may lack the folder that it lies in.
nginx=$(PATH=$PATH:/usr/sbin:/sbin command -v nginx) || fail "nginx is missing"
start_nginx() {
    local port
    mkdir -p "$work/nginx/tmp" "$work/nginx/logs"
    for _ in {1..20}; do
        port=$((20000 + RANDOM % 40000))
        sed -e "s|^\(\s*\)listen .*|\1listen 127.0.0.1:$port;|" -e "s|^\(\s*\)root .*|\1root $work/www;|" \
            "$site" >"$work/nginx/site.conf"
        cat >"$work/nginx/nginx.conf" <<EOF
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
worker_processes 1;
events { worker_connections 64; }
http {
    access_log $work/nginx/logs/access.log;
    client_body_temp_path $work/nginx/tmp/body;
    proxy_temp_path $work/nginx/tmp/proxy;
    fastcgi_temp_path $work/nginx/tmp/fastcgi;
    uwsgi_temp_path $work/nginx/tmp/uwsgi;
    scgi_temp_path $work/nginx/tmp/scgi;
    include $work/nginx/site.conf;
}
EOF
        if TZ=$zone "$nginx" -p "$work/nginx" -c "$work/nginx/nginx.conf" -e "$work/nginx/logs/error.log" \
            2>/dev/null; then
            nginx_pid=$(cat "$work/nginx/nginx.pid")
            server="http://127.0.0.1:$port/"
            return
        fi
        grep -q 'Address already in use' "$work/nginx/logs/error.log" || break
    done
    cat "$work/nginx/logs/error.log" >&2
    fail "nginx did not start"
}

# Uploads a release over what is served: the packages first, then their manifest, then the rest.
publish() {
    local from=$work/$1/server packages=AssetBundleData/Android
    mkdir -p "$work/www/$packages"
    find "$from/$packages" -type f ! -name assets.txt -exec cp {} "$work/www/$packages/" \;
    cp "$from/$packages/assets.txt" "$work/www/$packages/"
    find "$from" -maxdepth 1 -type f -exec cp {} "$work/www/" \;
    # Started as root, nginx reads the files as another user.
    chmod a+x "$work"
    chmod -R a+rX "$work/www"
}

# The packages fetched since the access log had the given number of lines.
fetched_since() {
    tail -n +$(($1 + 1)) "$work/nginx/logs/access.log" |
        sed -n -E 's|.*"GET /AssetBundleData/Android/([^ ?]+) HTTP[^"]*" 200 .*|\1|p' | grep -v '^assets.txt$' |
        sort || true
}
log_lines() { wc -l <"$work/nginx/logs/access.log"; }

# The game is fed one command at a time: `play` sends some and waits until the game has run them. The game
# prints nothing else unless something went wrong.
play() {
    local line said=
    printf '%s\n' "$@" dump >&"${DRIVE[1]}"
    while IFS= read -r -t 600 line <&"${DRIVE[0]}"; do
        if [[ $line == '{'* ]]; then
            shown=$line
            [[ -z $said ]] || fail "The game went wrong in one of: $*"
            return
        fi
        printf '%s\n' "$line" >&2
        said=1
    done
    fail "The game stopped at one of: $*"
}
expect_shown() {
    [[ $shown == *"$1"* ]] || fail "Not shown: $1 in $shown"
}

# What the player is asked to download, as the start-up question writes it.
size_text() {
    awk -v size="$1" 'BEGIN {
        if (size < 1024) { print size "Byte"; exit }
        unit = size < 1048576 ? "KB" : "MB"
        text = sprintf("%.1f", size / (size < 1048576 ? 1024 : 1048576))
        sub(/\.0$/, "", text)
        print text unit
    }'
}
manifest() { tail -n +2 "$work/$1/server/AssetBundleData/Android/assets.txt" | sort; }

release "$content" first
cp -r "$content" "$work/content"
version=$(sed -n 's/^resources: *//p' "$work/content/version.yaml")
sed -i "s/^resources: .*/resources: $((version + 1))/" "$work/content/version.yaml"
sed -i -E "s/(\"androidResVersion\": *)[0-9]+/\1$((version + 1))/" "$work/content/server/response.txt"
sed -i 's/今度は「AUTO」で/更新のあとは「AUTO」で/' "$work/content/scripts/Tutorial_3_0.csv"
release "$work/content" second
changed=$(comm -13 <(manifest first) <(manifest second) | cut -d, -f1)
changed_bytes=$(comm -13 <(manifest first) <(manifest second) | awk -F, '{ total += $2 } END { print total }')
[[ $(wc -l <<<"$changed") == 1 ]] || fail "Changing one talk script changed these packages: $changed"

start_nginx
publish first
coproc DRIVE { exec "$bin/hexfront-drive" --server "$server" --data-dir "$work/data" 2>&1; }

# A new player installs everything and plays into the first battle.
play accept
expect_shown "Res Code $version"
[[ $(fetched_since 0) == "$(manifest first | cut -d, -f1)" ]] ||
    fail "The first install fetched $(fetched_since 0)"
hour_before=$(server_hour)
play "tap StartButton" "tap AgreeButton" "type しきかん" "tap-text 決定" "tap-text いいえ" \
    "until text 新しい指揮官" talk "until text お手本" talk "tap-text 戦闘開始"
# The new save was made at the server's time, read from date.php.
created=$(grep -o 'Created_t\\":\\"[^\\]*' "$work/data/playerdata" | sed 's/.*"//')
[[ $created == "$hour_before"* || $created == "$(server_hour)"* ]] ||
    fail "The save was made at $created, not at the server's time $(TZ=$zone date '+%Y/%m/%d %H:%M')"

# The update goes up while the battle runs. Storing the won battle checks the version and restarts the game.
before_update=$(log_lines)
publish second
play "until text 更新が必要なリソースファイルがありましたので再起動を行います。" "tap-text OK" \
    "until text の更新ファイルのダウンロードが必要です。"
expect_shown "$(size_text "$changed_bytes")の更新ファイルのダウンロードが必要です。"
play accept
expect_shown "Res Code $((version + 1))"
[[ $(fetched_since "$before_update") == "$changed" ]] ||
    fail "The update fetched $(fetched_since "$before_update"), not only $changed"

# The save kept the won battle, so the game goes on with the second, whose talk is the new one.
play "tap StartButton" "until text 更新のあとは「AUTO」で"

# The end of its commands ends the game, which must close cleanly.
driver=$DRIVE_PID
exec {DRIVE[1]}>&-
wait "$driver" || fail "The game ended with $?"
