'use strict';
// "CS_GET_LIST_DAILY_QUEST": one quest a day (UTC), from the first day of the
// settings to today, newest first, in pages. Each day's quest is a level of
// the daily-quest content, the levels taken in turn and starting over when
// all have had their day. Page 0 holds today; "endPrev" is set on page 0 (no
// newer page) and "endNext" on the page with the first day (no older page).
//
// The request's "lastLevelPlay" is checked but changes nothing: every player
// sees the same calendar.

const v = require('../validate');

const DAY_MS = 24 * 60 * 60 * 1000;

function dayLabel(dayIndex, firstDayMs) {
  return new Date(firstDayMs + dayIndex * DAY_MS).toISOString().slice(0, 10);
}

function page(settings, now, pageNumber, pageSize) {
  const { firstDay, levels } = settings.dailyQuests;
  const firstDayMs = Date.parse(`${firstDay}T00:00:00Z`);
  const days = now < firstDayMs ? 0 : Math.floor((now - firstDayMs) / DAY_MS) + 1;
  const newest = days - 1 - pageNumber * pageSize;
  const infos = [];
  for (let d = newest; d > newest - pageSize && d >= 0; d--) {
    infos.push({ level: (d % levels) + 1, day: dayLabel(d, firstDayMs) });
  }
  return {
    page: pageNumber,
    dailyQuestInfos: infos,
    endNext: newest - pageSize < 0,
    endPrev: pageNumber === 0,
  };
}

module.exports = (settings) => ({
  CS_GET_LIST_DAILY_QUEST: {
    reply: 'SC_GET_LIST_DAILY_QUEST',
    session: true,
    schema: v.object({
      lastLevelPlay: v.integer({ min: 0, max: settings.limits.maxLevel }),
      page: v.integer({ min: 0, max: 1_000_000 }),
      pageSize: v.integer({ min: 1, max: settings.dailyQuests.maxPageSize, def: 12 }),
    }),
    async run(conn, body) {
      return { fields: page(settings, conn.server.now(), body.page, body.pageSize) };
    },
  },
});

module.exports.page = page;
